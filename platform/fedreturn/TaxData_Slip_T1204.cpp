#include "TaxData_Slip_T1204.h"

TaxData_Slip_T1204::TaxData_Slip_T1204() : CSlipDataBase(23)
{
    TAXDATA_SLIP_T1204_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
