#include "TaxData_Slip_T4AP.h"

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : CTaxData_Form(FROM_SLIP, 3)
{
}
