#include "TaxData_Slip_T5006.h"

TaxData_Slip_T5006::TaxData_Slip_T5006() : CSlipDataBase(16)
{
    TAXDATA_SLIP_T5006_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
