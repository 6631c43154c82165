#include "TaxData_T1013New.h"

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(FROM_FORM, 117)
{
}
