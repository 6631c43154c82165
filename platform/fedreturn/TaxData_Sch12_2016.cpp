#include "TaxData_Sch12_2016.h"

TaxData_Sch12_2016::TaxData_Sch12_2016() : CTaxData_Form(FROM_FORM, 157)
{
}
