#include "TaxData_T2039.h"

TaxData_T2039::TaxData_T2039() : CTaxData_Form(FROM_FORM, 199)
{
}
