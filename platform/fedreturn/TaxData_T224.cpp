#include "TaxData_T224.h"

TaxData_T224::TaxData_T224() : CTaxData_Form(FROM_FORM, 173)
{
}
