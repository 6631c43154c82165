#include "TaxData_Slip_T4FHSA.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : CTaxData_Form(FROM_SLIP, 26)
{
}
