#include "CTaxData_T2205.h"

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(FROM_FORM, 124)
{
}
