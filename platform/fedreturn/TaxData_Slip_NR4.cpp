#include "TaxData_Slip_NR4.h"

TaxData_Slip_NR4::TaxData_Slip_NR4() : CSlipDataBase(24)
{
    TAXDATA_SLIP_NR4_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
    amtA = 1.0;
}

void TaxData_Slip_NR4::CalculateSlip()
{
    amtBCad = amtB * rate();
    amtCCad = amtC * rate();
    amtDCad = amtD * rate();
    amtECad = amtE * rate();
}
