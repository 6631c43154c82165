/*
 * Registers the T4RSP fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_T4RSP.h"
#include "FieldTable.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CSlipDataBase(4)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4RSP_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
