#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T657, calculation of capital gains deduction (type 40).
class TaxData_T657New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T657New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Gains
    CFloatField netTaxableGains;
    CFloatField reservesIncluded;
    CFloatField priorDeductions;
    CFloatField cnil;
    CFloatField allowableLosses;
    CFloatField t1Amount1;
    CFloatField t1Amount2;
    // Deduction
    CFloatField lifetimeLimit;
    CFloatField annualLimit;
    CFloatField deduction;
};
