#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// RC269, employee contributions to a foreign pension plan or social security arrangement (type 138).
class TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC269();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Contributions
    CFloatField contributions;
    CFloatField t4Box26Total;
    CFloatField cppAmount1;
    CFloatField cppAmount2;
    CFloatField pensionAdjustment;
    CFloatField deduction;
    CFloatField creditAmount;
};
