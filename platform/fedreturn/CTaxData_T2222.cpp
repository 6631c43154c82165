#include "CTaxData_T2222.h"

CTaxData_T2222::CTaxData_T2222() : CTaxData_Form(FROM_FORM, 49)
{
}
