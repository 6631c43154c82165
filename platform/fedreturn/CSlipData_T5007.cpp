#include "CSlipData_T5007.h"

CSlipData_T5007::CSlipData_T5007() : CTaxData_Form(FROM_SLIP, 11)
{
}
