#include "TaxData_T1206New.h"

TaxData_T1206New::TaxData_T1206New() : CTaxData_Form(FROM_FORM, 29)
{
}
