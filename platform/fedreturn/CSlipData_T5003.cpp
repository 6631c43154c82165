/*
 * Sets up slip type 10, shown by shelter name, with no share field.
 */
#include "CSlipData_T5003.h"
#include "FieldTable.h"

CSlipData_T5003::CSlipData_T5003() : CSlipDataBase(10)
{
    registerFields([this](FieldTable &ft) {
        CSLIPDATA_T5003_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&shelterName);
}
