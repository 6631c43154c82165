#include "TaxData_T2125_New.h"

TaxData_T2125_New::TaxData_T2125_New(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
}
