#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T2043, return of fuel charge proceeds to farmers tax credit (type 193).
class TaxData_T2043 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2043();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    double getResult() const { return result; }

    // Credit
    CIntField provinceCode;
    CFloatField eligibleExpenses;
    CFloatField rate;
    CFloatField result;
};
