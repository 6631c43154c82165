#include "TaxData_T1032_New.h"

TaxData_T1032_New::TaxData_T1032_New() : CTaxData_Form(FROM_FORM, 118)
{
}
