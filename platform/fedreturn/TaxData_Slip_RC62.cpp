#include "TaxData_Slip_RC62.h"

TaxData_Slip_RC62::TaxData_Slip_RC62() : CTaxData_Form(FROM_SLIP, 17)
{
}
