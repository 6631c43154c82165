#include "CppContributionCalc.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

CppContributionCalc CppContributionCalc::cpp()
{
    CppContributionCalc c;
    c.rate = P::kCppRate;
    c.baseRate = P::kCppBaseRate;
    return c;
}

CppContributionCalc CppContributionCalc::qpp()
{
    CppContributionCalc c;
    c.rate = P::kQppRate;
    c.baseRate = P::kQppBaseRate;
    return c;
}

void CppContributionCalc::calculate(double employment, double self, int months)
{
    if (months <= 0 || months > 12)
        months = 12;
    const double share = months / 12.0;
    const double maxPens = P::kCppMaxPensionableEarnings * share;
    const double exemption = P::kCppBasicExemption * share;
    const double maxSecond = P::kCppAdditionalMaxPensionableEarnings * share;
    employment = std::max(0.0, employment);
    self = std::max(0.0, self);

    contributoryEmployment = P::cents(std::max(0.0, std::min(employment, maxPens) - exemption));
    requiredBase = P::cents(contributoryEmployment * baseRate);
    requiredEnhanced = P::cents(contributoryEmployment * (rate - baseRate));
    requiredTotal = P::cents(requiredBase + requiredEnhanced);
    requiredSecond = P::cents(std::max(0.0, std::min(employment, maxSecond) - maxPens) * P::kCpp2Rate);

    const double allContributory = std::max(0.0, std::min(employment + self, maxPens) - exemption);
    contributorySelf = P::cents(std::max(0.0, allContributory - contributoryEmployment));
    const double secondAll = std::max(0.0, std::min(employment + self, maxSecond) - std::max(maxPens, 0.0));
    const double secondEmp = std::max(0.0, std::min(employment, maxSecond) - maxPens);
    secondSelf = P::cents(std::max(0.0, secondAll - secondEmp));
    selfContribution = P::cents(contributorySelf * rate * 2 + secondSelf * P::kCpp2Rate * 2);
    selfCredit = P::cents(contributorySelf * baseRate);
    selfDeduction = P::cents(selfContribution - selfCredit);
}
