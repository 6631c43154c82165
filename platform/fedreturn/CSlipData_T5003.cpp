#include "CSlipData_T5003.h"

CSlipData_T5003::CSlipData_T5003() : CTaxData_Form(FROM_SLIP, 10)
{
}
