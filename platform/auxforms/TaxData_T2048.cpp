#include "TaxData_T2048.h"

TaxData_T2048::TaxData_T2048() : CTaxData_Form(FROM_FORM, 212)
{
}
