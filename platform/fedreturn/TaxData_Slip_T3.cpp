#include "TaxData_Slip_T3.h"

TaxData_Slip_T3::TaxData_Slip_T3() : CTaxData_Form(FROM_SLIP, 9)
{
}
