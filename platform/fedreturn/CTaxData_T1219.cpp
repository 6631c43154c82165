#include "CTaxData_T1219.h"

CTaxData_T1219::CTaxData_T1219() : CTaxData_Form(FROM_FORM, 89)
{
}
