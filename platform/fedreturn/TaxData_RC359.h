#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_RC359_FIELDS(FIELD, SECTION) \
    SECTION("Excess amounts") \
    FIELD(Int, jurisdiction, "", "Jurisdiction", FD_None) \
    FIELD(Amt, excessAmount, "", "Excess EPSP amount", FD_None) \
    FIELD(Amt, employmentExpensesPart, "", "Part deducted as employment expenses", FD_Calculated) \
    FIELD(Amt, tax, "41800", "Tax on the excess amount", FD_Calculated)

// RC359, tax on excess employee profit sharing plan amounts (type 145).
class TaxData_RC359 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC359();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_RC359_FIELDS)
};
