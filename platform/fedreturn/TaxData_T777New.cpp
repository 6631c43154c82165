#include "TaxData_T777New.h"

TaxData_T777New::TaxData_T777New() : CTaxData_Form(FROM_FORM, 59)
{
}
