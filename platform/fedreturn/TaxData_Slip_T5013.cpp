#include "TaxData_Slip_T5013.h"

TaxData_Slip_T5013::TaxData_Slip_T5013() : CSlipDataBase(13)
{
    TAXDATA_SLIP_T5013_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
    box5 = 100.0;
}
