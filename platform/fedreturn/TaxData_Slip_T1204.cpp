/*
 * Registers the payer and the two payment boxes, with payerName as name field.
 */
#include "TaxData_Slip_T1204.h"
#include "FieldTable.h"

TaxData_Slip_T1204::TaxData_Slip_T1204() : CSlipDataBase(23)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T1204_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
