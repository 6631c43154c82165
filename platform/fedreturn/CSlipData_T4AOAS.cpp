/*
 * Sets up slip type 6 with neither name nor share field.
 */
#include "CSlipData_T4AOAS.h"
#include "FieldTable.h"

CSlipData_T4AOAS::CSlipData_T4AOAS() : CSlipDataBase(6)
{
    FT_REGISTER(CSLIPDATA_T4AOAS_FIELDS);
}
