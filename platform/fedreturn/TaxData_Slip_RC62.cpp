/*
 * Registers the benefit and repayment boxes, without a name field.
 */
#include "TaxData_Slip_RC62.h"
#include "FieldTable.h"

TaxData_Slip_RC62::TaxData_Slip_RC62() : CSlipDataBase(17)
{
    FT_REGISTER(TAXDATA_SLIP_RC62_FIELDS);
}
