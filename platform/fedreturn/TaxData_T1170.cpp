#include "TaxData_T1170.h"

TaxData_T1170::TaxData_T1170() : CTaxData_Form(FROM_FORM, 113)
{
}
