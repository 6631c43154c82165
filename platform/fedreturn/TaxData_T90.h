#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T90, income exempt under the Indian Act (type 171).
class TaxData_T90 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T90();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Exempt income
    CIntField needFlag;
    CFloatField employmentExempt;
    CFloatField pensionExempt;
    CFloatField otherExempt;
    CFloatField totalExempt;
    CFloatField workingIncomeAmount;
    CFloatField netIncomeAmount;
};
