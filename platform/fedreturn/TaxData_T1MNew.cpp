/*
 * Computes the moving expense deduction of one move: net costs plus the amount brought forward,
 * limited to the income earned at the new location, with the rest carried to next year.
 */
#include "TaxData_T1MNew.h"
#include "CFormTestValues.h"

TaxData_T1MNew::TaxData_T1MNew() : CTaxData_Form(FROM_FORM, 102)
{
    FT_REGISTER(TAXDATA_T1MNEW_FIELDS);
}

void TaxData_T1MNew::GetDisplayName(CString &out)
{
    out = newAddress.value().trimmed();
}

void TaxData_T1MNew::Calculate()
{
    Calculate01();
}

void TaxData_T1MNew::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    // The identity and the amounts below overwrite the generic values set just before, so the
    // order matters.
    CFormTestValues::applyIdentity(*this);
    transportCosts = 2800.0;
    travelCosts = 600.0;
    temporaryLiving = 900.0;
    sellingCosts = 0.0;
    otherCosts = 0.0;
    reimbursement = 0.0;
    incomeAtNewLocation = 15000.0;
    carryForward = 0.0;
    Calculate();
}

bool TaxData_T1MNew::Calculate01()
{
    // Reimbursements above the costs give 0, not a negative expense.
    expenses = qMax(0.0, transportCosts + travelCosts + temporaryLiving + sellingCosts + otherCosts - reimbursement);
    const double available = expenses + qMax(0.0, carryForward.value());
    // With 4,300 available and income of 3,000, 3,000 is deducted and 1,300 is carried forward; a
    // loss at the new location allows no deduction.
    deductedAmount = qMin(available, qMax(0.0, incomeAtNewLocation.value()));
    carryForwardNext = available - deductedAmount;
    return true;
}
