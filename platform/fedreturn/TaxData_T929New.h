/*
 * Describes a form with three input amounts and one calculated deduction.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T929NEW_FIELDS(FIELD, SECTION) \
    SECTION("Deduction") \
    FIELD(Amt, expensesPaid, "", "Disability supports expenses paid", FD_None) \
    FIELD(Amt, reimbursed, "", "Reimbursements received", FD_None) \
    FIELD(Amt, earnedIncome, "", "Earned income", FD_Hidden) \
    FIELD(Amt, result, "21500", "Disability supports deduction", FD_Calculated)

// T929, disability supports deduction (type 14).
class TaxData_T929New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T929New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // earnedIncome caps the deduction, so it has to be filled before Calculate01; at zero the
    // result is zero whatever was paid.
    FT_DECLARE(TAXDATA_T929NEW_FIELDS)
};
