#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T746, calculating your deduction for refund of unused RRSP, PRPP and SPP contributions (type 105).
class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T746New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Refund
    CFloatField refundReceived;
    CFloatField unusedContributions;
    CFloatField result;
};
