#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T2048, Canadian journalism labour or other qualifying credit claim (type 212).
class TaxData_T2048 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2048();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Claim
    CFloatField taxableCapitalGains;
    CFloatField eligibleAmount;
    CFloatField result;
};
