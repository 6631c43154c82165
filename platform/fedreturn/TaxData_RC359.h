#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// RC359, tax on excess employee profit sharing plan amounts (type 145).
class TaxData_RC359 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC359();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Excess amounts
    CIntField jurisdiction;
    CFloatField excessAmount;
    CFloatField employmentExpensesPart;
    CFloatField tax;
};
