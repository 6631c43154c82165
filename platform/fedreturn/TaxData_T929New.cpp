/*
 * Limits the disability supports deduction to the earned income, after reimbursements.
 */
#include "TaxData_T929New.h"
#include "CFormTestValues.h"

TaxData_T929New::TaxData_T929New() : CTaxData_Form(FROM_FORM, 14)
{
    FT_REGISTER(TAXDATA_T929NEW_FIELDS);
}

void TaxData_T929New::Calculate()
{
    Calculate01();
}

void TaxData_T929New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    expensesPaid = 2400.0;
    reimbursed = 0.0;
    earnedIncome = 38000.0;
    Calculate();
}

bool TaxData_T929New::Calculate01()
{
    // The floor covers reimbursements above the expenses: 500 paid and 700 reimbursed gives 0, not
    // -200.
    result = qMax(0.0, qMin(expensesPaid - reimbursed, earnedIncome.value()));
    return true;
}
