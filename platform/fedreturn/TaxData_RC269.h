#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_RC269_FIELDS(FIELD, SECTION) \
    SECTION("Contributions") \
    FIELD(Amt, contributions, "", "Contributions to the foreign plan", FD_None) \
    FIELD(Amt, t4Box26Total, "", "CPP pensionable earnings (T4 box 26 total)", FD_Hidden) \
    FIELD(Amt, cppAmount1, "", "CPP contributions (base)", FD_Hidden) \
    FIELD(Amt, cppAmount2, "", "CPP contributions (enhanced)", FD_Hidden) \
    FIELD(Amt, pensionAdjustment, "", "Amount added to the pension adjustment", FD_Calculated) \
    FIELD(Amt, deduction, "20700", "Contributions deductible", FD_Calculated) \
    FIELD(Amt, creditAmount, "", "Contributions giving a credit", FD_Calculated)

// RC269, employee contributions to a foreign pension plan or social security arrangement (type 138).
class TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC269();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_RC269_FIELDS)
};
