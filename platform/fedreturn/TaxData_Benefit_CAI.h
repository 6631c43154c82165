#pragma once
// Canada carbon rebate (climate action incentive) estimate for the payments
// from April 2025, by province of residence.

class TaxData_Benefit_CAI
{
public:
    int mainProvince = 0;
    bool spouse = false;
    bool eligibleDependant = false;
    int children = 0;     // dependants under 19, less the eligible dependant
    bool rural = false;   // residence outside a census metropolitan area
    int age = 0;

    // Base amount for the person, 50% for a spouse or an eligible dependant,
    // 25% per child, 20% more outside a metropolitan area; 0 where the federal
    // fuel charge does not apply or the person is under 19 without a family.
    double Calculate01() const;
    // The yearly base amount of a province (0 where none is paid).
    static double baseAmount(int province);
};
