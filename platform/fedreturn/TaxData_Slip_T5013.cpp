#include "TaxData_Slip_T5013.h"

TaxData_Slip_T5013::TaxData_Slip_T5013() : CTaxData_Form(FROM_SLIP, 13)
{
}
