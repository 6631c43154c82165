#include "TaxData_T183New.h"

TaxData_T183New::TaxData_T183New() : CTaxData_Form(FROM_FORM, 96)
{
}
