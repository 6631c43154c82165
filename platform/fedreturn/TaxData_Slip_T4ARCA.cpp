#include "TaxData_Slip_T4ARCA.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CSlipDataBase(15)
{
    TAXDATA_SLIP_T4ARCA_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
