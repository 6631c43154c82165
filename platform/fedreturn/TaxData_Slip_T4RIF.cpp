#include "TaxData_Slip_T4RIF.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : CSlipDataBase(7)
{
    TAXDATA_SLIP_T4RIF_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
