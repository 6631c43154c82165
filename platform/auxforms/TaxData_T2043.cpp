#include "TaxData_T2043.h"

TaxData_T2043::TaxData_T2043() : CTaxData_Form(FROM_FORM, 193)
{
}
