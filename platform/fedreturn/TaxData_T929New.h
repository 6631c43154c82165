#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T929, disability supports deduction (type 14).
class TaxData_T929New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T929New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Deduction
    CFloatField expensesPaid;
    CFloatField reimbursed;
    CFloatField earnedIncome;
    CFloatField result;
};
