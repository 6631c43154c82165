#include "TaxData_Slip_T5.h"

TaxData_Slip_T5::TaxData_Slip_T5() : CTaxData_Form(FROM_SLIP, 8)
{
}
