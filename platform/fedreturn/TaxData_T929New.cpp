#include "TaxData_T929New.h"

TaxData_T929New::TaxData_T929New() : CTaxData_Form(FROM_FORM, 14)
{
}
