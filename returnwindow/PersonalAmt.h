#pragma once
// One spouse's position for the bracket stair: the spouse's taxable income
// and how much of it may move to the other spouse.
class PersonalAmt
{
public:
    PersonalAmt(double amount, double limit);

    double amount;
    double limit;
};
