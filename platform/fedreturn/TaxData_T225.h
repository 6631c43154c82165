/*
 * Declares a small worksheet with an age, an amount and a result, all drawn from one field list.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// result is rewritten from amount at each calculation, so amount is the one to set.
#define TAXDATA_T225_FIELDS(FIELD, SECTION) \
    SECTION("Worksheet") \
    FIELD(Int, age, "", "Age", FD_None) \
    FIELD(Amt, amount, "", "Amount of the worksheet", FD_None) \
    FIELD(Amt, result, "", "Result", FD_Calculated)

// T225, Ontario credits worksheet (type 174).
class TaxData_T225 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T225();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T225_FIELDS)
};
