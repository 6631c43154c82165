#include "TaxData_Slip_T4RSP.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CTaxData_Form(FROM_SLIP, 4)
{
}
