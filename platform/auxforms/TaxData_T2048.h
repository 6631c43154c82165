#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2048_FIELDS(FIELD, SECTION) \
    SECTION("Claim") \
    FIELD(Amt, taxableCapitalGains, "", "Taxable capital gains", FD_Hidden) \
    FIELD(Amt, eligibleAmount, "", "Eligible amount", FD_None) \
    FIELD(Amt, result, "", "Amount claimed", FD_Calculated)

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

    FT_DECLARE(TAXDATA_T2048_FIELDS)
};
