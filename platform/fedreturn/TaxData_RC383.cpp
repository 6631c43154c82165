#include "TaxData_RC383.h"

TaxData_RC383::TaxData_RC383() : CTaxData_Form(FROM_FORM, 149)
{
}
