#include "TaxData_Slip_T1204.h"

TaxData_Slip_T1204::TaxData_Slip_T1204() : CTaxData_Form(FROM_SLIP, 23)
{
}
