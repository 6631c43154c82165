#pragma once
// Step 2 of one person's calculation: total income, the deduction forms in
// their order, CPP or QPP on employment and self-employment, net income and
// taxable income.
#include "CCalcStepBase.h"

struct STRUCT_SLIPDATA_CALCULATION;

class CCalcNetIncome : public CCalcStepBase
{
public:
    using CCalcStepBase::CCalcStepBase;
    // The slip totals are those of the pass (step 0 took them).
    void run(const STRUCT_SLIPDATA_CALCULATION &slips);

    // Months of the year that count for CPP (0 below 18 and above 70) and for
    // QPP (0 below 18), less the excluded months.
    static int cppMonths(int age, int birthMonth, const QDate &death, int excluded);
    static int qppMonths(int age, int birthMonth, const QDate &death, int excluded);

private:
    void deductionForms(double t4Box14);
    void pensionPlan(double t4Box14, int disabilityMonths, int retirementMonths, double qppTotal);
    void netIncomeForms(const STRUCT_SLIPDATA_CALCULATION &slips);
};
