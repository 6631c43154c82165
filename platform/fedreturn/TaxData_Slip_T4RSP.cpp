#include "TaxData_Slip_T4RSP.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CSlipDataBase(4)
{
    TAXDATA_SLIP_T4RSP_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
