#include "TaxData_T1163New.h"

TaxData_T1163New::TaxData_T1163New() : CTaxData_Form(FROM_FORM, 15)
{
}
