#include "TaxData_Slip_T4ARCA.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CTaxData_Form(FROM_SLIP, 15)
{
}
