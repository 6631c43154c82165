#include "TaxData_T746New.h"

TaxData_T746New::TaxData_T746New() : CTaxData_Form(FROM_FORM, 105)
{
}
