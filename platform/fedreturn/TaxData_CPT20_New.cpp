#include "TaxData_CPT20_New.h"

TaxData_CPT20_New::TaxData_CPT20_New() : CTaxData_Form(FROM_FORM, 57)
{
}
