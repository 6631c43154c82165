#include "TaxData_InstalmentCalc.h"

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(FROM_FORM, 209)
{
}
