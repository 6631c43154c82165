/*
 * Sets up slip type 11; the ratio amtA starts at 1, meaning whole.
 */
#include "CSlipData_T5007.h"
#include "FieldTable.h"

CSlipData_T5007::CSlipData_T5007() : CSlipDataBase(11)
{
    registerFields([this](FieldTable &ft) {
        CSLIPDATA_T5007_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
    amtA = 1.0;
}
