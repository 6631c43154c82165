#include "TaxData_Sch2.h"

TaxData_Sch2::TaxData_Sch2() : CTaxData_Form(FROM_FORM, 3)
{
}
