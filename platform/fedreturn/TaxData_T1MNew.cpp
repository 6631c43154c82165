#include "TaxData_T1MNew.h"

TaxData_T1MNew::TaxData_T1MNew() : CTaxData_Form(FROM_FORM, 102)
{
}
