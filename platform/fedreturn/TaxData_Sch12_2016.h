#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_SCH12_2016_FIELDS(FIELD, SECTION) \
    SECTION("Renovation") \
    FIELD(Str, dwellingAddress, "", "Address of the eligible dwelling", FD_None) \
    FIELD(Amt, eligibleExpenses, "", "Eligible home accessibility expenses", FD_None) \
    FIELD(Amt, claimedBySpouse, "", "Part claimed by someone else", FD_None) \
    FIELD(Amt, result, "31285", "Home accessibility expenses", FD_Calculated)

// Home accessibility expenses (type 157).
class TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_2016();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_SCH12_2016_FIELDS)
};
