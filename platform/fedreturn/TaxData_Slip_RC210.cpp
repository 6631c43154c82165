#include "TaxData_Slip_RC210.h"

TaxData_Slip_RC210::TaxData_Slip_RC210() : CSlipDataBase(18)
{
    TAXDATA_SLIP_RC210_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
