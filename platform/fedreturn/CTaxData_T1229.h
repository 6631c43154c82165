#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1229, statement of exploration and development expenses and depletion allowance (type 107).
class CTaxData_T1229 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1229();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Resource expenses
    CFloatField explorationExpenses;
    CFloatField developmentExpenses;
    CFloatField oilGasExpenses;
    CFloatField depletionAllowance;
    CFloatField explorationCredit1;
    CFloatField explorationCredit2;
    CFloatField creditAmount3;
    CFloatField amount4;
    CFloatField amount5;
    CFloatField deduction;
};
