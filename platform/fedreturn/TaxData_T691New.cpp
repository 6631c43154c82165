#include "TaxData_T691New.h"

TaxData_T691New::TaxData_T691New() : CTaxData_Form(FROM_FORM, 31)
{
}
