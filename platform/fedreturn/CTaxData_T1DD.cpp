#include "CTaxData_T1DD.h"

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(FROM_FORM, 52)
{
}
