#include "CSlipData_T5003.h"

CSlipData_T5003::CSlipData_T5003() : CSlipDataBase(10)
{
    CSLIPDATA_T5003_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
    setNameField(&shelterName);
}
