#include "TaxData_Sch13.h"

TaxData_Sch13::TaxData_Sch13() : CTaxData_Form(FROM_FORM, 139)
{
}
