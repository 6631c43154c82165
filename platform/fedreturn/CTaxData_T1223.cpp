#include "CTaxData_T1223.h"

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(FROM_FORM, 103)
{
}
