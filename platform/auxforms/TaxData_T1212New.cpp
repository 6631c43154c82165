#include "TaxData_T1212New.h"

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(FROM_FORM, 18)
{
}
