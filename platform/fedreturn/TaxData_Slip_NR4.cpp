#include "TaxData_Slip_NR4.h"

TaxData_Slip_NR4::TaxData_Slip_NR4() : CTaxData_Form(FROM_SLIP, 24)
{
}
