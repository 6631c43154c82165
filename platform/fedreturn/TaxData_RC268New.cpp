#include "TaxData_RC268New.h"

TaxData_RC268New::TaxData_RC268New() : CTaxData_Form(FROM_FORM, 137)
{
}
