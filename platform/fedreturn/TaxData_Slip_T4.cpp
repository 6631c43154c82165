#include "TaxData_Slip_T4.h"

TaxData_Slip_T4::TaxData_Slip_T4() : CTaxData_Form(FROM_SLIP, 1)
{
}
