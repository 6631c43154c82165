#include "TaxData_T936New.h"

TaxData_T936New::TaxData_T936New() : CTaxData_Form(FROM_FORM, 32)
{
}
