#include "TaxData_Slip_T4A.h"

TaxData_Slip_T4A::TaxData_Slip_T4A() : CTaxData_Form(FROM_SLIP, 2)
{
}
