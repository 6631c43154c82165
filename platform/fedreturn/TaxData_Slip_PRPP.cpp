/*
 * Registers the plan and contribution fields; contractNumber serves as the slip's name field.
 */
#include "TaxData_Slip_PRPP.h"
#include "FieldTable.h"

TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CSlipDataBase(22)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_PRPP_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&contractNumber);
}
