#include "TaxData_Slip_T4A.h"

TaxData_Slip_T4A::TaxData_Slip_T4A() : CSlipDataBase(2)
{
    TAXDATA_SLIP_T4A_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
}
