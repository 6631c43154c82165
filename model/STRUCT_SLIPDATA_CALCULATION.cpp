#include "STRUCT_SLIPDATA_CALCULATION.h"

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T5(CString &out)
{
    out.clear();
    return 0;
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4(CString &out)
{
    out.clear();
    return 0;
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T3(CString &out)
{
    out.clear();
    return 0;
}

int STRUCT_SLIPDATA_CALCULATION::getSlipSummary_T4A(CString &out)
{
    out.clear();
    return 0;
}
