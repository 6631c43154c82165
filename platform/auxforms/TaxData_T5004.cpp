#include "TaxData_T5004.h"

TaxData_T5004::TaxData_T5004() : CTaxData_Form(FROM_FORM, 55)
{
}
