#include "TaxData_SchC.h"

TaxData_SchC::TaxData_SchC() : CTaxData_Form(FROM_FORM, 168)
{
}
