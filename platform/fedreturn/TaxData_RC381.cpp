#include "TaxData_RC381.h"
#include "CppAmountsToT1.h"
#include "CppContributionCalc.h"
#include "TaxData_T1New.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_RC381::TaxData_RC381() : CTaxData_Form(FROM_FORM, 148)
{
    FT_REGISTER(TAXDATA_RC381_FIELDS);
}

void TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    const int m = std::max(int(cppMonths), int(qppMonths));
    ownMonths = m > 0 ? std::min(m, 12) : 12;
}

void TaxData_RC381::Calculate01()
{
    if (ownMonths <= 0)
        mockCPPQPPMonthIfNeeded();
    const double qEarn = qppExempt != 0 ? 0.0 : (qppBaseAmount.isPresent() ? qppBaseAmount.value() : qppInput.value());
    const double cEarn = cppExempt != 0 ? 0.0 : (cppBaseAmount.isPresent() ? cppBaseAmount.value() : cppInput.value());

    CppContributionCalc q = CppContributionCalc::qpp();
    q.calculate(qEarn, 0, ownMonths);
    // CPP applies to the other earnings within the room QPP leaves.
    CppContributionCalc all = CppContributionCalc::cpp();
    all.calculate(qEarn + cEarn, selfEmploymentA, ownMonths);
    const double cContributory = std::max(0.0, all.contributoryEmployment - q.contributoryEmployment);
    const double cRequired = P::cents(cContributory * P::kCppRate);
    const double secondAll = all.requiredSecond;

    requiredTotal = P::cents(q.requiredTotal + cRequired);
    requiredSecond = secondAll;
    const double qCredited = std::min(std::max(0.0, qppDeducted.value()), q.requiredTotal);
    const double cCredited = std::min(std::max(0.0, cppDeducted.value()), cRequired);
    const double second = std::min(std::max(0.0, cpp2Deducted + qpp2Deducted), secondAll);
    employmentCredit = P::cents(qCredited * P::kQppBaseRate / P::kQppRate + cCredited * P::kCppBaseRate / P::kCppRate);
    enhancedPart = P::cents(qCredited + cCredited - employmentCredit);
    secondPart = P::cents(second);
    enhancedDeduction = P::cents(enhancedPart + secondPart);
    overpayment = P::cents(std::max(0.0, cppDeducted - cCredited));
    selfContribution = all.selfContribution;
    selfCredit = all.selfCredit;
    selfDeduction = all.selfDeduction;
}

void TaxData_RC381::getCPPRelatedAmounts(TaxData_T1New *t1) const
{
    copyCppAmountsToT1(*this, t1);
}

void TaxData_RC381::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    electionMonth = 0;
    cppExempt = 0;
    qppExempt = 0;
    cppMonths = 12;
    qppMonths = 12;
    age = 40;
    deceased = 0;
    qppBaseAmount = 30000.0;
    cppBaseAmount = 20000.0;
    qppDeducted = 1696.0;
    cppDeducted = 1190.0;
    selfEmploymentA = 0.0;
}

void TaxData_RC381::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
