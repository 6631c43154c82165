#include "TaxData_Sch7.h"

TaxData_Sch7::TaxData_Sch7() : CTaxData_Form(FROM_FORM, 7)
{
}
