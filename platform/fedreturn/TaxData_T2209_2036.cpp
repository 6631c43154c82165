#include "TaxData_T2209_2036.h"

TaxData_T2209_2036::TaxData_T2209_2036() : CTaxData_Form(FROM_FORM, 35)
{
}
