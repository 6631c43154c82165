#include "TaxData_T1044.h"

TaxData_T1044::TaxData_T1044() : CTaxData_Form(FROM_FORM, 186)
{
}
