/*
 * Splits the CPP contributions deducted from pay into a credit part, a deduction part and an
 * overpayment. CppContributionCalc supplies what was required from earnings and months, and this
 * code compares that with what was deducted. The self-employment results are stored as the
 * calculator gives them, and copyCppAmountsToT1 passes the outcome to the T1.
 */
#include "TaxData_Sch8_14.h"
#include "CppAmountsToT1.h"
#include "CppContributionCalc.h"
#include "TaxData_T1New.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch8_14::TaxData_Sch8_14() : CTaxData_Form(FROM_FORM, 150)
{
    FT_REGISTER(TAXDATA_SCH8_14_FIELDS);
}

void TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    // A missing month count is taken as 12, and a working beneficiary's months can lower it: 12
    // with 5 beneficiary months gives 5.
    int m = cppMonths > 0 ? std::min(int(cppMonths), 12) : 12;
    if (workingBeneficiary != 0 && beneficiaryMonths > 0)
        m = std::min(m, int(beneficiaryMonths));
    ownMonths = m;
}

void TaxData_Sch8_14::Calculate01()
{
    if (ownMonths <= 0)
        mockCPPQPPMonthIfNeeded();
    const double earnings = cppExempt != 0 ? 0.0 : (pensionableEarnings.isPresent() ? pensionableEarnings.value() : cppInput.value());
    CppContributionCalc c = CppContributionCalc::cpp();
    c.calculate(earnings, selfEmploymentA + (electionPart != 0 ? cpt20Amount1.value() : 0.0), ownMonths);
    requiredBase = c.requiredBase;
    requiredEnhanced = c.requiredEnhanced;
    requiredTotal = c.requiredTotal;
    requiredSecond = c.requiredSecond;

    // Only what was deducted counts, up to what was required; the rest is an overpayment.
    const double credited = std::min(std::max(0.0, contributionsDeducted.value()), c.requiredTotal);
    const double second = std::min(std::max(0.0, cpp2Deducted.value()), c.requiredSecond);
    const double baseShare = P::kCppBaseRate / P::kCppRate;
    employmentCredit = P::cents(credited * baseShare);
    // Taken by subtraction so that the two parts add up to the credited amount with no cent lost
    // to rounding.
    enhancedPart = P::cents(credited - employmentCredit);
    secondPart = P::cents(second);
    enhancedDeduction = P::cents(enhancedPart + secondPart);
    // With 3,000 deducted and 2,800 required, 200 is overpaid; deducting less than required gives
    // 0.
    overpayment = P::cents(std::max(0.0, contributionsDeducted - credited) + std::max(0.0, cpp2Deducted - second));

    selfContribution = c.selfContribution;
    selfCredit = c.selfCredit;
    selfDeduction = c.selfDeduction;
}

void TaxData_Sch8_14::getCPPRelatedAmounts(TaxData_T1New *t1) const
{
    copyCppAmountsToT1(*this, t1);
}

void TaxData_Sch8_14::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    electionMonth = 0;
    cppExempt = 0;
    cppMonths = 12;
    qppMonths = 0;
    age = 45;
    deceased = 0;
    workingBeneficiary = 0;
    pensionableEarnings = 52000.0;
    contributionsDeducted = 2885.75;
    cpp2Deducted = 0.0;
    selfEmploymentA = 0.0;
    electionPart = 0;
}

void TaxData_Sch8_14::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
