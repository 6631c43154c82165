#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T224_FIELDS(FIELD, SECTION) \
    SECTION("Worksheet") \
    FIELD(Int, age, "", "Age", FD_None) \
    FIELD(Amt, amount, "", "Amount of the worksheet", FD_None) \
    FIELD(Amt, result, "", "Result", FD_Calculated)

// T224, Ontario tax reduction and credits worksheet (type 173).
class TaxData_T224 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T224();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T224_FIELDS)
};
