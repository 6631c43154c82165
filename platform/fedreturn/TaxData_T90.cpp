#include "TaxData_T90.h"

TaxData_T90::TaxData_T90() : CTaxData_Form(FROM_FORM, 171)
{
}
