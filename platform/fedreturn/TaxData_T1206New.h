#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1206, tax on split income (type 29).
class TaxData_T1206New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1206New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateTOSI();
    void CalculateFederal();
    double getSplitIncome() const { return splitIncome; }

    // Split income
    CFloatField netIncome;
    CFloatField t1Amount1;
    CFloatField t1Amount2;
    CFloatField tosiDividends;
    CFloatField tosiPartnership;
    CFloatField tosiOther;
    CFloatField splitIncome;
    CFloatField adjustedNetIncome;
    CFloatField secondSplitIncome;
    // Federal tax
    CFloatField dividendCredit;
    CFloatField foreignCredit;
    CFloatField federalResult;
    CFloatField adjustedAmount;
};
