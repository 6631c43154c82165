#include "TaxData_WS_D1.h"

TaxData_WS_D1::TaxData_WS_D1() : CTaxData_Form(FROM_FORM, 210)
{
}
