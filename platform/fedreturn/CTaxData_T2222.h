#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T2222, northern residents deductions (type 49).
class CTaxData_T2222 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2222();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Residency
    CIntField daysZoneA;
    CIntField daysZoneB;
    CIntField daysAdditionalA;
    CIntField daysAdditionalB;
    CFloatField nontaxableBenefit;
    CFloatField netIncome;
    // Travel
    CFloatField travelBenefit;
    CFloatField travelBenefitT4A;
    CFloatField travelDeduction;
    // Deduction
    CFloatField residencyDeduction;
    CFloatField result;
};
