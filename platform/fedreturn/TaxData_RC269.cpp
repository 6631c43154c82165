#include "TaxData_RC269.h"

TaxData_RC269::TaxData_RC269() : CTaxData_Form(FROM_FORM, 138)
{
}
