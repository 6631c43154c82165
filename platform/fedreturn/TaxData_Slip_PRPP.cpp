#include "TaxData_Slip_PRPP.h"

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CTaxData_Form(FROM_SLIP, 22)
{
}
