#include "TaxData_T225.h"

TaxData_T225::TaxData_T225() : CTaxData_Form(FROM_FORM, 174)
{
}
