#include "TaxData_TL2_New.h"

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(FROM_FORM, 92)
{
}
