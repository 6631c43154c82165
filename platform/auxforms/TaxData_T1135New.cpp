#include "TaxData_T1135New.h"

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(FROM_FORM, 101)
{
}
