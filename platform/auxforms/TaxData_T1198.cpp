#include "TaxData_T1198.h"

TaxData_T1198::TaxData_T1198() : CTaxData_Form(FROM_FORM, 213)
{
}
