#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1219, provincial or territorial alternative minimum tax (type 89).
class CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1219();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Minimum tax
    CFloatField federalMinimumTax;
    CFloatField provincialRate;
    CFloatField provincialMinimumTax;
    CFloatField provincialCarryOver;
};
