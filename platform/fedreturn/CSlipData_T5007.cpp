#include "CSlipData_T5007.h"

CSlipData_T5007::CSlipData_T5007() : CSlipDataBase(11)
{
    CSLIPDATA_T5007_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&payerName);
    amtA = 1.0;
}
