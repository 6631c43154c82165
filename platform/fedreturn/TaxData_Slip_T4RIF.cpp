#include "TaxData_Slip_T4RIF.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : CTaxData_Form(FROM_SLIP, 7)
{
}
