#include "TaxData_T657New.h"

TaxData_T657New::TaxData_T657New() : CTaxData_Form(FROM_FORM, 40)
{
}
