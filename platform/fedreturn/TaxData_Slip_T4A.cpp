/*
 * Registers the T4A fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_T4A.h"
#include "FieldTable.h"

TaxData_Slip_T4A::TaxData_Slip_T4A() : CSlipDataBase(2)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4A_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
