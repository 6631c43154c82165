#include "TaxParams2024.h"
#include <algorithm>
#include <cmath>

const TaxBracket TaxParams2024::kBrackets[TaxParams2024::kBracketCount] = {
    {55867, 0.15},
    {111733, 0.205},
    {173205, 0.26},
    {246752, 0.29},
    {0, TaxParams2024::kTopRate}, // above the fourth bracket
};

double TaxParams2024::federalTaxOnIncome(double taxable)
{
    if (taxable <= 0)
        return 0;
    double tax = 0;
    double lower = 0;
    for (int i = 0; i < kBracketCount; ++i) {
        const bool last = i == kBracketCount - 1;
        const double upper = last ? taxable : std::min(taxable, kBrackets[i].upTo);
        if (upper > lower)
            tax += (upper - lower) * kBrackets[i].rate;
        if (last || taxable <= kBrackets[i].upTo)
            break;
        lower = kBrackets[i].upTo;
    }
    return cents(tax);
}

double TaxParams2024::marginalRate(double taxable)
{
    for (int i = 0; i < kBracketCount - 1; ++i)
        if (taxable <= kBrackets[i].upTo)
            return kBrackets[i].rate;
    return kBrackets[kBracketCount - 1].rate;
}

double TaxParams2024::basicPersonalAmount(double netIncome)
{
    if (netIncome <= kBpaReductionStart)
        return kBpaMax;
    if (netIncome >= kBpaReductionEnd)
        return kBpaMin;
    const double share = (netIncome - kBpaReductionStart) / (kBpaReductionEnd - kBpaReductionStart);
    return cents(kBpaMax - (kBpaMax - kBpaMin) * share);
}

double TaxParams2024::ageAmount(double netIncome)
{
    const double excess = std::max(0.0, netIncome - kAgeThreshold);
    return cents(std::max(0.0, kAgeAmount - kAgeReductionRate * excess));
}

double TaxParams2024::medicalThreshold(double netIncome)
{
    return cents(std::min(std::max(0.0, netIncome) * kMedicalThresholdRate, kMedicalThresholdMax));
}

double TaxParams2024::donationCredit(double gifts, double taxableIncome)
{
    if (gifts <= 0)
        return 0;
    const double low = std::min(gifts, kDonationLowTier);
    const double rest = gifts - low;
    // The part above 200 that is paid out of income taxed at the top rate gets 33%.
    const double topIncome = std::max(0.0, taxableIncome - kBpaReductionEnd);
    const double top = std::min(rest, topIncome);
    return cents(low * kDonationLowRate + top * kDonationTopRate + (rest - top) * kDonationHighRate);
}

double TaxParams2024::politicalCredit(double contributions)
{
    if (contributions <= 0)
        return 0;
    const double t1 = std::min(contributions, kPoliticalTier1);
    const double t2 = std::min(std::max(0.0, contributions - kPoliticalTier1), kPoliticalTier2 - kPoliticalTier1);
    const double t3 = std::min(std::max(0.0, contributions - kPoliticalTier2), kPoliticalTier3 - kPoliticalTier2);
    return cents(std::min(kPoliticalMax, t1 * 0.75 + t2 * 0.5 + t3 / 3.0));
}
