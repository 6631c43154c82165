#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The exception of the higher-income claim comes last, so that a record
// written before it still reads field by field.
#define TAXDATA_T778NEW_FIELDS(FIELD, SECTION) \
    SECTION("Children and expenses") \
    FIELD(Int, childrenUnder7, "", "Children born in 2017 or later", FD_None) \
    FIELD(Int, children7To16, "", "Children born 2008 to 2016 (or older infirm children)", FD_None) \
    FIELD(Int, childrenDisabled, "", "Children eligible for the disability amount", FD_None) \
    FIELD(Amt, expensesPaid, "", "Child care expenses paid", FD_None) \
    SECTION("Income") \
    FIELD(Int, higherIncomeIndicator, "", "This person has the higher net income", FD_None) \
    FIELD(Amt, netIncome, "", "Net income used for the comparison", FD_Hidden) \
    FIELD(Amt, line23500, "", "Social benefits repayment", FD_Hidden) \
    FIELD(Amt, earnedIncome, "", "Earned income", FD_Hidden) \
    FIELD(Amt, otherEarnedIncome, "", "Other earned income", FD_None) \
    SECTION("Spouse") \
    FIELD(Int, spouseHigherIncome, "", "The spouse has the higher net income", FD_Hidden) \
    FIELD(Amt, spouseChildCareDeduction, "", "Child care expenses claimed by the spouse", FD_Hidden) \
    SECTION("Deduction") \
    FIELD(Amt, expenseLimit, "", "Limit for the children", FD_Calculated) \
    FIELD(Amt, childCareDeduction, "21400", "Child care expenses deduction", FD_Calculated) \
    SECTION("Claim by the spouse with the higher net income") \
    FIELD(Int, lowerIncomeSpouseException, "", "The spouse with the lower net income was a student, infirm, confined to a prison or separated from you", FD_Choice(FC_Check))

// T778, child care expenses deduction (type 13).
class TaxData_T778New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T778New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Takes the other spouse's claim and indicator (their T778 is the argument).
    void SyncWithSpouseT778(TaxData_T778New *other);

    FT_DECLARE(TAXDATA_T778NEW_FIELDS)
};
