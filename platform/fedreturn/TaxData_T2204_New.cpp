#include "TaxData_T2204_New.h"

TaxData_T2204_New::TaxData_T2204_New() : CTaxData_Form(FROM_FORM, 23)
{
}
