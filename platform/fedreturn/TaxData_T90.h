/*
 * Describes a form that keeps exempt income by source and makes two different figures of it, one
 * for working income and one for net income.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// Entries flagged as calculated are overwritten by Calculate01, so a value put there by hand is
// lost at the next calculation. The other amounts are its inputs.
#define TAXDATA_T90_FIELDS(FIELD, SECTION) \
    SECTION("Exempt income") \
    FIELD(Int, needFlag, "", "Has income exempt under the Indian Act", FD_None) \
    FIELD(Amt, employmentExempt, "10000", "Exempt employment income (T4 box 71)", FD_None) \
    FIELD(Amt, pensionExempt, "", "Exempt pension income (T4A(P) box 20)", FD_None) \
    FIELD(Amt, otherExempt, "10026", "Other exempt income", FD_None) \
    FIELD(Amt, totalExempt, "", "Total exempt income", FD_Calculated) \
    FIELD(Amt, workingIncomeAmount, "", "Exempt working income for Schedule 6", FD_Calculated) \
    FIELD(Amt, netIncomeAmount, "", "Exempt net income for Schedule 6", FD_Calculated)

// T90, income exempt under the Indian Act (type 171).
class TaxData_T90 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T90();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T90_FIELDS)
};
