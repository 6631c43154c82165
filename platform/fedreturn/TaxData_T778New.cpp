/*
 * Works out the child care deduction as the smallest of three amounts: the expenses left after the
 * spouse's claim, the limit for the children and two thirds of earned income. The spouse's claim
 * comes in through SyncWithSpouseT778, which only copies, so Calculate01 has to run afterwards.
 */
#include "TaxData_T778New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T778New::TaxData_T778New() : CTaxData_Form(FROM_FORM, 13)
{
    FT_REGISTER(TAXDATA_T778NEW_FIELDS);
}

void TaxData_T778New::Calculate()
{
    Calculate01();
}

void TaxData_T778New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    childrenUnder7 = 1;
    children7To16 = 1;
    childrenDisabled = 0;
    higherIncomeIndicator = 0;
    spouseHigherIncome = 0;
    spouseChildCareDeduction = 0.0;
    expensesPaid = 9500.0;
    earnedIncome = 48000.0;
    Calculate();
}

bool TaxData_T778New::Calculate01()
{
    // 2024 limits per child: 8,000 under 7, 5,000 from 7 to 16, 11,000 with the disability amount.
    expenseLimit = P::kChildCareUnder7 * qMax(0, int(childrenUnder7)) + P::kChildCare7To16 * qMax(0, int(children7To16))
                   + P::kChildCareDisabled * qMax(0, int(childrenDisabled));
    // A loss in one kind of income lowers the other, but the sum is not taken below zero. In the
    // sample, 9,500 of expenses is under both the limit of 13,000 and two thirds of 48,000, which
    // is 32,000, so all of it is allowed.
    const double income = qMax(0.0, earnedIncome + otherEarnedIncome);
    double claim = qMin(qMin(qMax(0.0, expensesPaid - spouseChildCareDeduction), expenseLimit.value()),
                        income * 2.0 / 3.0);
    childCareDeduction = qMax(0.0, claim);
    return true;
}

void TaxData_T778New::SyncWithSpouseT778(TaxData_T778New *other)
{
    if (!other || other == this)
        return;
    spouseHigherIncome = int(other->higherIncomeIndicator);
    // The other form must already be calculated, or an outdated claim is taken over.
    spouseChildCareDeduction = other->childCareDeduction.value();
}
