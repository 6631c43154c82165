#pragma once
// The tax-bracket thresholds as an ascending list, and the amount of taxable
// income to move between two spouses so that both end in the same bracket.
#include <vector>
#include "PersonalAmt.h"

class NumberStair
{
public:
    NumberStair() = default;

    // Inserts after every threshold equal to or below v (duplicates stay).
    void AddStepAmt(double v);
    // The number of thresholds not above v (0 below the first).
    int GetLevel(double v) const;
    // The threshold at index (an index below 1 gives the first); the index
    // must be below GetMaxLevel().
    double GetStepAmt(int index) const;
    int GetMaxLevel() const { return int(m_steps.size()); }
    void Print() const {}

    // a is the taxpayer, b the spouse. Out: the most and the least amount to
    // move; positive moves income from a to b, negative from b to a.
    void Optimize(PersonalAmt a, PersonalAmt b, double &most, double &least) const;

private:
    std::vector<double> m_steps;
};
