#include "TaxData_Sch5.h"

TaxData_Sch5::TaxData_Sch5() : CTaxData_Form(FROM_FORM, 6)
{
}
