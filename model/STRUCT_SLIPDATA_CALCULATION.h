#pragma once
// The slip totals of one person, filled by IndividualTaxData::PrepareSlipsBeforeCalculate.
// Minimal record: the totals themselves come with the slip-totals code.
#include "CString.h"

struct STRUCT_SLIPDATA_CALCULATION
{
    int getSlipSummary_T5(CString &out);
    int getSlipSummary_T4(CString &out);
    int getSlipSummary_T3(CString &out);
    int getSlipSummary_T4A(CString &out);
};
