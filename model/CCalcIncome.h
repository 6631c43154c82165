#pragma once
// Step 1 of one person's calculation: every form reset, the slip totals
// carried into the T1 and its schedules, CPP or QPP, then the income statements, capital gains, dividends and the
// spousal-plan withdrawal.
#include "CCalcStepBase.h"

struct STRUCT_SLIPDATA_CALCULATION;

class CCalcIncome : public CCalcStepBase
{
public:
    using CCalcStepBase::CCalcStepBase;
    // The number of forms counted as added: Form T90 and Schedule 8 or RC381.
    // The slip totals are those of the pass (step 0 took them).
    int run(bool fromWizard, int changedType, const STRUCT_SLIPDATA_CALCULATION &totals);

private:
    void nonResidentSchedules();
    void resetPass();
    int slipIncome(const STRUCT_SLIPDATA_CALCULATION &s);
    void statements(const STRUCT_SLIPDATA_CALCULATION &s);
    void capitalGainsAndDividends();
    double m_businessSeed = 0;
};
