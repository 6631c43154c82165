/*
 * Registers the T4FHSA fields and makes issuerName the slip's name field.
 */
#include "TaxData_Slip_T4FHSA.h"
#include "FieldTable.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA() : CSlipDataBase(26)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T4FHSA_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&issuerName);
}
