#include "TaxData_T1ANew.h"

TaxData_T1ANew::TaxData_T1ANew() : CTaxData_Form(FROM_FORM, 39)
{
}
