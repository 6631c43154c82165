#include "TaxData_T2091.h"

TaxData_T2091::TaxData_T2091(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
}
