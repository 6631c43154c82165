/*
 * Registers the T4A-RCA fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_T4ARCA.h"
#include "FieldTable.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CSlipDataBase(15)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4ARCA_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
