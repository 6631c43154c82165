/*
 * Registers the T5006 fields and makes payerName, the issuer here, the slip's name field.
 */
#include "TaxData_Slip_T5006.h"
#include "FieldTable.h"

TaxData_Slip_T5006::TaxData_Slip_T5006() : CSlipDataBase(16)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T5006_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
