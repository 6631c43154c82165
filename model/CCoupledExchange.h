#pragma once
// What the two spouses of a coupled return hand each other after each of the
// calculation steps 0 to 5. "Current" is the person shown, "other" the spouse.
#include "IndividualTaxData.h"

class CCoupledExchange
{
public:
    CCoupledExchange(IndividualTaxData &current, IndividualTaxData &other, ENUM_MultiProvsTaxMgrMode mode)
        : m_cur(current), m_other(other), m_eMode(mode)
    {
    }
    void run(IndividualTaxData::EnumCalculateStep step);

private:
    void identity();            // after step 0
    void incomeFromSpouse();    // after step 1
    void taxableIncome();       // after step 2
    void transfers();           // after step 3
    void provincialCredits();   // after step 4
    void unusedLowIncome();     // after step 5

    IndividualTaxData &m_cur;
    IndividualTaxData &m_other;
    ENUM_MultiProvsTaxMgrMode m_eMode;
};
