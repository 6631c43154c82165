#include "TaxData_Slip_PRPP.h"

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CSlipDataBase(22)
{
    TAXDATA_SLIP_PRPP_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&contractNumber);
}
