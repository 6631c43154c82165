#include "TaxData_RC267New.h"

TaxData_RC267New::TaxData_RC267New() : CTaxData_Form(FROM_FORM, 136)
{
}
