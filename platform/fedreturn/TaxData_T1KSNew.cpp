#include "TaxData_T1KSNew.h"

TaxData_T1KSNew::TaxData_T1KSNew(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
}
