#include "TaxData_Slip_MBShelterAssist.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : CTaxData_Form(FROM_SLIP, 21)
{
}
