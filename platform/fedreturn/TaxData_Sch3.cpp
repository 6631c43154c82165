#include "TaxData_Sch3.h"

TaxData_Sch3::TaxData_Sch3() : CTaxData_Form(FROM_FORM, 4)
{
}
