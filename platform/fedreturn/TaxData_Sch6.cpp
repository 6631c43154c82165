#include "TaxData_Sch6.h"

TaxData_Sch6::TaxData_Sch6() : CTaxData_Form(FROM_FORM, 119)
{
}
