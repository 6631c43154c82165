#include "TaxData_T777Covid19.h"

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(FROM_FORM, 179)
{
}
