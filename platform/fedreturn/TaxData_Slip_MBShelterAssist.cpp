/*
 * Registers the payer and allowance fields and makes payerName the slip's name field.
 */
#include "TaxData_Slip_MBShelterAssist.h"
#include "FieldTable.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : CSlipDataBase(21)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_MBSHELTERASSIST_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
}
