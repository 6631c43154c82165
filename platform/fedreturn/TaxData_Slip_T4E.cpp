#include "TaxData_Slip_T4E.h"

TaxData_Slip_T4E::TaxData_Slip_T4E() : CTaxData_Form(FROM_SLIP, 5)
{
}
