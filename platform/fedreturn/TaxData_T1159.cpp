#include "TaxData_T1159.h"

TaxData_T1159::TaxData_T1159() : CTaxData_Form(FROM_FORM, 161)
{
}
