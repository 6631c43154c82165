#pragma once
// The federal amounts of tax year 2024, in one place. Every calculation of the
// T1 and its schedules takes its rates, thresholds and maxima from here.
#include <cmath>

struct TaxBracket
{
    double upTo; // upper end of the bracket; the last bracket has no end
    double rate;
};

struct TaxParams2024
{
    static constexpr int kTaxYear = 2024;
    static constexpr int kDaysInYear = 366;

    // Federal brackets.
    static constexpr int kBracketCount = 5;
    static const TaxBracket kBrackets[kBracketCount];
    static constexpr double kLowestRate = 0.15;
    static constexpr double kTopRate = 0.33; // split income, RC359, the top bracket

    // Basic personal amount: full up to the start of the fourth bracket, falling
    // in a straight line to the minimum at the start of the fifth.
    static constexpr double kBpaMax = 15705;
    static constexpr double kBpaMin = 14156;
    static constexpr double kBpaReductionStart = 173205;
    static constexpr double kBpaReductionEnd = 246752;

    // Age amount (65 or older at the end of the year).
    static constexpr double kAgeAmount = 8790;
    static constexpr double kAgeThreshold = 44325;
    static constexpr double kAgeReductionRate = 0.15;
    static constexpr int kAgeForAgeAmount = 65;

    static constexpr double kPensionAmountMax = 2000;
    static constexpr double kCanadaEmploymentMax = 1433;
    static constexpr double kMedicalThresholdRate = 0.03;
    static constexpr double kMedicalThresholdMax = 2759;
    static constexpr double kDisabilityAmount = 9872;
    static constexpr double kTuitionTransferMax = 5000;
    static constexpr double kHomeAccessibilityMax = 20000;
    static constexpr double kClergyResidenceMin = 10000; // of remuneration, when a third is less
    static constexpr double kDeathBenefitExemption = 10000;
    static constexpr double kScholarshipExemption = 500; // scholarships without the education amount

    // Child care expense limits per child.
    static constexpr double kChildCareUnder7 = 8000;
    static constexpr double kChildCare7To16 = 5000;
    static constexpr double kChildCareDisabled = 11000;

    // Restricted farm loss: the first 2,500 in full, half of the next 30,000.
    static constexpr double kRestrictedFarmLossFull = 2500;
    static constexpr double kRestrictedFarmLossMax = 17500;

    // Foreign tax on non-business income above this share of it is not credited.
    static constexpr double kForeignNonBusinessTaxShare = 0.15;

    // CPP (employee share; a self-employed person pays both shares).
    static constexpr double kCppMaxPensionableEarnings = 68500;
    static constexpr double kCppBasicExemption = 3500;
    static constexpr double kCppRate = 0.0595;
    static constexpr double kCppBaseRate = 0.0495;
    static constexpr double kCppEnhancedRate = 0.01;
    static constexpr double kCppMaxContribution = 3867.50;
    // CPP2: the second earnings ceiling (also the T4 box 26 ceiling).
    static constexpr double kCppAdditionalMaxPensionableEarnings = 73200;
    static constexpr double kCpp2Rate = 0.04;
    static constexpr double kCpp2MaxContribution = 188;

    // QPP (Quebec employment): same earnings limits, its own rate.
    static constexpr double kQppRate = 0.064;
    static constexpr double kQppBaseRate = 0.054;
    static constexpr double kQppMaxContribution = 4160;

    // EI premiums (employee).
    static constexpr double kEiMaxInsurable = 63200;
    static constexpr double kEiRate = 0.0166;
    static constexpr double kEiMaxPremium = 1049.12;
    static constexpr double kEiRateQuebec = 0.0132;
    static constexpr double kEiMaxPremiumQuebec = 834.24;
    static constexpr double kEiMinInsurableForPremiums = 2000; // premiums refunded below it

    // Donations credit.
    static constexpr double kDonationLowTier = 200;
    static constexpr double kDonationLowRate = 0.15;
    static constexpr double kDonationHighRate = 0.29;
    static constexpr double kDonationTopRate = 0.33;
    static constexpr double kDonationIncomeLimitRate = 0.75;

    // Dividends.
    static constexpr double kEligibleGrossUp = 0.38;
    static constexpr double kEligibleCreditRate = 0.150198;
    static constexpr double kOtherGrossUp = 0.15;
    static constexpr double kOtherCreditRate = 0.090301;

    static constexpr double kCapitalGainsInclusion = 0.5;

    // Minimum tax (T691): 100% of capital gains, half of the CPP deductions and
    // of carrying charges disallowed, actual dividends, 20.5% above the
    // exemption, half of the non-refundable credits and 80% of the donation credit.
    static constexpr double kMinTaxRate = 0.205;
    static constexpr double kMinTaxExemption = 173205;
    static constexpr double kMinTaxCapitalGainsInclusion = 1.0;
    static constexpr double kMinTaxDeductionShareAddedBack = 0.5;
    static constexpr double kMinTaxCreditShare = 0.5;
    static constexpr double kMinTaxDonationCreditShare = 0.8;

    // RRSP dollar limits.
    static constexpr double kRrspDollarLimit = 31560;
    static constexpr double kRrspDollarLimitNextYear = 32490;
    static constexpr double kRrspEarnedIncomeRate = 0.18;
    static constexpr double kRrspOverContributionAllowance = 2000;

    // Non-residents.
    static constexpr double kNonResidentSurtaxRate = 0.48;
    static constexpr double kWorldIncomeShareForAllCredits = 0.90;

    // Social benefits repayment.
    static constexpr double kOasThreshold = 90997;
    static constexpr double kOasRecoveryRate = 0.15;
    static constexpr double kEiRepaymentThreshold = 79000; // 1.25 x maximum insurable earnings
    static constexpr double kEiRepaymentRate = 0.30;

    // FHSA.
    static constexpr double kFhsaAnnualLimit = 8000;
    static constexpr double kFhsaCarryForwardMax = 8000;

    // Federal political contribution credit: 75% of the first 400, 50% of the
    // next 350, one third of the next 525; at most 650.
    static constexpr double kPoliticalTier1 = 400;
    static constexpr double kPoliticalTier2 = 750;
    static constexpr double kPoliticalTier3 = 1275;
    static constexpr double kPoliticalMax = 650;

    static constexpr double kQuebecAbatementRate = 0.165;

    // Multigenerational home renovation credit.
    static constexpr double kMultigenExpenseMax = 50000;

    // Canada workers benefit (basic part).
    static constexpr double kCwbRate = 0.27;
    static constexpr double kCwbWorkingIncomeFloor = 3000;
    static constexpr double kCwbMaxSingle = 1518;
    static constexpr double kCwbMaxFamily = 2616;
    static constexpr double kCwbThresholdSingle = 24975;
    static constexpr double kCwbThresholdFamily = 28494;
    static constexpr double kCwbReductionRate = 0.15;

    // Federal tax on a taxable income by the brackets (0 for 0 or less).
    static double federalTaxOnIncome(double taxable);
    // The marginal federal rate at a taxable income.
    static double marginalRate(double taxable);
    // Basic personal amount at a net income.
    static double basicPersonalAmount(double netIncome);
    // Age amount at a net income (before any eligibility test).
    static double ageAmount(double netIncome);
    static double medicalThreshold(double netIncome);
    // Federal donations credit on the gifts claimed, given taxable income.
    static double donationCredit(double gifts, double taxableIncome);
    static double politicalCredit(double contributions);

    // Rounds to cents, half away from zero: std::round(v * 100) / 100 to the
    // bit, without the library call (every form rounds many times per pass).
    static double cents(double v)
    {
        const double x = v * 100.0;
        // From 2^52 up every double is whole; NaN and infinities pass too.
        if (!(std::fabs(x) < 4503599627370496.0))
            return x / 100.0;
        // Below 2^52 the whole part fits a 64-bit integer and x minus it is exact.
        double r = double(static_cast<long long>(x));
        if (std::fabs(x - r) >= 0.5)
            r += std::copysign(1.0, x);
        return std::copysign(r, x) / 100.0; // keeps the sign of a zero, as std::round does
    }
};
