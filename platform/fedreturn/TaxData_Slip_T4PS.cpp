/*
 * Registers the T4PS fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_T4PS.h"
#include "FieldTable.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CSlipDataBase(14)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4PS_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
