#include "TaxData_Slip_RC210.h"

TaxData_Slip_RC210::TaxData_Slip_RC210() : CTaxData_Form(FROM_SLIP, 18)
{
}
