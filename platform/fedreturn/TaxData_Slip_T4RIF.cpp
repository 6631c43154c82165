/*
 * Registers the T4RIF fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_T4RIF.h"
#include "FieldTable.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : CSlipDataBase(7)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4RIF_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
