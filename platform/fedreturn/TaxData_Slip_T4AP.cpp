/*
 * Registers the T4A(P) fields; the list has no name to point to.
 */
#include "TaxData_Slip_T4AP.h"
#include "FieldTable.h"

TaxData_Slip_T4AP::TaxData_Slip_T4AP() : CSlipDataBase(3)
{
    FT_REGISTER(TAXDATA_SLIP_T4AP_FIELDS);
}
