#include "TaxData_T776New.h"

TaxData_T776New::TaxData_T776New() : CTaxData_Form(FROM_FORM, 12)
{
}
