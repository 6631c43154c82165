#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_RC267NEW_FIELDS(FIELD, SECTION) \
    SECTION("Contributions") \
    FIELD(Amt, contributions, "", "Contributions to the United States plan", FD_None) \
    FIELD(Amt, planIncome, "", "Employment income from services in the United States", FD_None) \
    FIELD(Amt, rrspRoom, "", "Unused RRSP deduction room (Schedule 7)", FD_Hidden) \
    FIELD(Amt, pensionAdjustment, "", "Amount added to the pension adjustment", FD_Calculated) \
    FIELD(Amt, deduction, "20700", "Contributions deductible", FD_Calculated)

// RC267, employee contributions to a United States retirement plan (type 136).
class TaxData_RC267New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC267New();

    void Calculate() override;
    void FillTestValues() override;

    void calculateContributions();

    FT_DECLARE(TAXDATA_RC267NEW_FIELDS)
};
