#include "TaxData_T2017New.h"

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(FROM_FORM, 37)
{
}
