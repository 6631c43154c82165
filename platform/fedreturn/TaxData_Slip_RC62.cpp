#include "TaxData_Slip_RC62.h"

TaxData_Slip_RC62::TaxData_Slip_RC62() : CSlipDataBase(17)
{
    TAXDATA_SLIP_RC62_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
