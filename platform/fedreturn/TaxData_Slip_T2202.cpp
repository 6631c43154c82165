#include "TaxData_Slip_T2202.h"

TaxData_Slip_T2202::TaxData_Slip_T2202() : CTaxData_Form(FROM_SLIP, 25)
{
}
