#include "TaxData_Slip_T5006.h"

TaxData_Slip_T5006::TaxData_Slip_T5006() : CTaxData_Form(FROM_SLIP, 16)
{
}
