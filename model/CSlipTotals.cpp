#include "CSlipTotals.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"

void CSlipTotals::prepare(STRUCT_SLIPDATA_CALCULATION &, std::set<ENUMTYPE_FORM> &)
{
}
