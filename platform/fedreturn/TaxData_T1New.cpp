#include "TaxData_T1New.h"

TaxData_T1New::TaxData_T1New() : CTaxData_Form(FROM_FORM, 1)
{
}
