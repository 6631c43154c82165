#include "TaxData_T2121New.h"

TaxData_T2121New::TaxData_T2121New() : CTaxData_Form(FROM_FORM, 51)
{
}
