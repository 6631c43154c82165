#include "TaxData_RC381.h"

TaxData_RC381::TaxData_RC381() : CTaxData_Form(FROM_FORM, 148)
{
}
