#include "CTaxData_RC71.h"

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(FROM_FORM, 53)
{
}
