#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// RC383, tax-deductible PRPP contributions from exempt income (type 149).
class TaxData_RC383 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC383();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Contributions
    CFloatField exemptIncome;
    CFloatField employerContributions;
    CFloatField priorExemptContributions;
    CFloatField contributionRoom;
};
