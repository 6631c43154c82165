#include "TaxData_Slip_T4E.h"

TaxData_Slip_T4E::TaxData_Slip_T4E() : CSlipDataBase(5)
{
    TAXDATA_SLIP_T4E_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
