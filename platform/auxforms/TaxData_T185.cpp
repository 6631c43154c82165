#include "TaxData_T185.h"

TaxData_T185::TaxData_T185() : CTaxData_Form(FROM_FORM, 181)
{
}
