#include "CTaxData_T1229.h"

CTaxData_T1229::CTaxData_T1229() : CTaxData_Form(FROM_FORM, 107)
{
}
