#include "TaxData_Sch11.h"

TaxData_Sch11::TaxData_Sch11() : CTaxData_Form(FROM_FORM, 11)
{
}
