#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T1212, statement of deferred security options benefits (type 18).
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1212New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    double getF67910() const { return includedAmount; }

    // Deferred benefits
    CFloatField carryForward;
    CFloatField optionAmount;
    CFloatField employmentAmount;
    CFloatField disposedAmount;
    CFloatField disposedAmountQc;
    // Result
    CFloatField includedAmount;
    CFloatField balanceEnd;
};
