#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_RC383_FIELDS(FIELD, SECTION) \
    SECTION("Contributions") \
    FIELD(Amt, exemptIncome, "58750", "Exempt income", FD_None) \
    FIELD(Amt, employerContributions, "", "Employer contributions to the PRPP", FD_None) \
    FIELD(Amt, priorExemptContributions, "58810", "Exempt contributions of earlier years", FD_None) \
    FIELD(Amt, contributionRoom, "", "Contribution room for exempt income", FD_Calculated)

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

    FT_DECLARE(TAXDATA_RC383_FIELDS)
};
