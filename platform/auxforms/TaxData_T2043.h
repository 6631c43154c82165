#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2043_FIELDS(FIELD, SECTION) \
    SECTION("Credit") \
    FIELD(Int, provinceCode, "", "Province of the farming expenses", FD_None) \
    FIELD(Amt, eligibleExpenses, "", "Eligible farming expenses in designated provinces", FD_None) \
    FIELD(Amt, rate, "", "Payment rate per 1,000 of expenses", FD_None) \
    FIELD(Amt, result, "45110", "Return of fuel charge proceeds to farmers", FD_Calculated)

// T2043, return of fuel charge proceeds to farmers tax credit (type 193).
class TaxData_T2043 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2043();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    double getResult() const { return result; }

    FT_DECLARE(TAXDATA_T2043_FIELDS)
};
