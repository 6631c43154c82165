#include "TaxData_T1172New.h"

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(FROM_FORM, 17)
{
}
