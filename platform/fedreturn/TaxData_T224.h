#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T224, Ontario tax reduction and credits worksheet (type 173).
class TaxData_T224 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T224();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Worksheet
    CIntField age;
    CFloatField amount;
    CFloatField result;
};
