#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// RC267, employee contributions to a United States retirement plan (type 136).
class TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC267New();

    void Calculate() override;
    void FillTestValues() override;

    void calculateContributions();

    // Contributions
    CFloatField contributions;
    CFloatField planIncome;
    CFloatField rrspRoom;
    CFloatField pensionAdjustment;
    CFloatField deduction;
};
