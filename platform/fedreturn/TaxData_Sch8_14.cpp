#include "TaxData_Sch8_14.h"

TaxData_Sch8_14::TaxData_Sch8_14() : CTaxData_Form(FROM_FORM, 150)
{
}
