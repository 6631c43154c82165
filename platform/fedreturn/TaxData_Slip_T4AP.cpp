#include "TaxData_Slip_T4AP.h"

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : CSlipDataBase(3)
{
    TAXDATA_SLIP_T4AP_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}
