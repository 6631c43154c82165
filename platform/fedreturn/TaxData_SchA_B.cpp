#include "TaxData_SchA_B.h"

TaxData_SchA_B::TaxData_SchA_B() : CTaxData_Form(FROM_FORM, 167)
{
}
