#include "TaxData_T626_New.h"

TaxData_T626_New::TaxData_T626_New() : CTaxData_Form(FROM_FORM, 30)
{
}
