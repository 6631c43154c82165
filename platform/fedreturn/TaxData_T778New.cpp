#include "TaxData_T778New.h"

TaxData_T778New::TaxData_T778New() : CTaxData_Form(FROM_FORM, 13)
{
}
