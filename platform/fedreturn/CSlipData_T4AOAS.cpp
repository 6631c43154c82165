#include "CSlipData_T4AOAS.h"

CSlipData_T4AOAS::CSlipData_T4AOAS() : CTaxData_Form(FROM_SLIP, 6)
{
}
