#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T225, Ontario credits worksheet (type 174).
class TaxData_T225 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T225();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Worksheet
    CIntField age;
    CFloatField amount;
    CFloatField result;
};
