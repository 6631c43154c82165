#include "TaxData_T2203.h"

TaxData_T2203::TaxData_T2203() : CTaxData_Form(FROM_FORM, 156)
{
}
