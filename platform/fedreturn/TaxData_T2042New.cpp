#include "TaxData_T2042New.h"

TaxData_T2042New::TaxData_T2042New() : CTaxData_Form(FROM_FORM, 21)
{
}
