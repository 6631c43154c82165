#pragma once
// Keeps the T1 summary of one person in step with the T1 and the other forms:
// the return-file password typed on it, identity and line amounts, its own
// figures (refund flag, average rate, RRSP limit, carry-forwards, benefit
// estimates) and the multiple-jurisdiction part the plug-ins fill.
#include "CCalcStepBase.h"

class TaxData_T1KSNew;

class CSummaryUpdate : public CCalcStepBase
{
public:
    using CCalcStepBase::CCalcStepBase;
    void run(bool first, IndividualTaxData *other);

    // Next year's RRSP deduction limit from earned income and the pension adjustment.
    static double rrspLimit(double earnedIncome, double pensionAdjustment);

private:
    // The form of the type when the list holds exactly one with an object.
    CTaxData_Form *single(ENUMTYPE_FORM type) const;
    static CTaxData_Form *singleOf(IndividualTaxData &p, ENUMTYPE_FORM type);
    void fromT1(TaxData_T1KSNew *ks, TaxData_T1New *t);
};
