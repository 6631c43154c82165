#include "TaxData_Slip_T4PS.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CSlipDataBase(14)
{
    TAXDATA_SLIP_T4PS_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
