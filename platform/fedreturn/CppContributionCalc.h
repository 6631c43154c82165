#pragma once
// CPP / QPP contributions required on employment and self-employment earnings
// for 2024, with the year's maximum and basic exemption prorated by months.

struct CppContributionCalc
{
    // Rates of the plan: total employee rate and the base part of it.
    double rate = 0;
    double baseRate = 0;

    // Results.
    double contributoryEmployment = 0; // earnings above the exemption, up to the maximum
    double requiredTotal = 0;          // first contributions: base + enhanced
    double requiredBase = 0;
    double requiredEnhanced = 0;
    double requiredSecond = 0;         // second additional contributions (CPP2/QPP2)
    double contributorySelf = 0;       // self-employment room left after employment
    double secondSelf = 0;             // self-employment earnings between the two maxima
    double selfContribution = 0;       // both shares on self-employment
    double selfCredit = 0;             // base part of the employee share (credit)
    double selfDeduction = 0;          // employer share, enhanced employee share and CPP2

    static CppContributionCalc cpp();
    static CppContributionCalc qpp();

    // months 0..12 (0 counts as 12).
    void calculate(double employmentEarnings, double selfEarnings, int months);
};
