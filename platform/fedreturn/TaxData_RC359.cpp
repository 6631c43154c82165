#include "TaxData_RC359.h"

TaxData_RC359::TaxData_RC359() : CTaxData_Form(FROM_FORM, 145)
{
}
