/*
 * Registers the T4E fields; the list has no name to point to.
 */
#include "TaxData_Slip_T4E.h"
#include "FieldTable.h"

TaxData_Slip_T4E::TaxData_Slip_T4E() : CSlipDataBase(5)
{
    FT_REGISTER(TAXDATA_SLIP_T4E_FIELDS);
}
