#include "CTaxData_T5013.h"

CTaxData_T5013::CTaxData_T5013() : CTaxData_Form(FROM_FORM, 38)
{
}
