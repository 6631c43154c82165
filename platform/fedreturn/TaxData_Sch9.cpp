#include "TaxData_Sch9.h"

TaxData_Sch9::TaxData_Sch9() : CTaxData_Form(FROM_FORM, 9)
{
}
