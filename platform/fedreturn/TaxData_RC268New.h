#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// RC268, employee contributions to a United States retirement plan, cross-border commuters (type 137).
class TaxData_RC268New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC268New();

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
