#include "TaxData_Sch15.h"

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(FROM_FORM, 205)
{
}
