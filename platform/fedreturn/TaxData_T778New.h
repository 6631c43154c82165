#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T778, child care expenses deduction (type 13).
class TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T778New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Takes the other spouse's claim and indicator (their T778 is the argument).
    void SyncWithSpouseT778(TaxData_T778New *other);

    // Children and expenses
    CIntField childrenUnder7;
    CIntField children7To16;
    CIntField childrenDisabled;
    CFloatField expensesPaid;
    // Income
    CIntField higherIncomeIndicator;
    CFloatField netIncome;
    CFloatField line23500;
    CFloatField earnedIncome;
    CFloatField otherEarnedIncome;
    // Spouse
    CIntField spouseHigherIncome;
    CFloatField spouseChildCareDeduction;
    // Deduction
    CFloatField expenseLimit;
    CFloatField childCareDeduction;
};
