/*
 * Registers the two advance payment boxes; no name field is set.
 */
#include "TaxData_Slip_RC210.h"
#include "FieldTable.h"

TaxData_Slip_RC210::TaxData_Slip_RC210() : CSlipDataBase(18)
{
    FT_REGISTER(TAXDATA_SLIP_RC210_FIELDS);
}
