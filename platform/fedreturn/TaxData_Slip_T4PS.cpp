#include "TaxData_Slip_T4PS.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CTaxData_Form(FROM_SLIP, 14)
{
}
