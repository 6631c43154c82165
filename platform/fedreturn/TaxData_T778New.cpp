#include "TaxData_T778New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T778New::TaxData_T778New() : CTaxData_Form(FROM_FORM, 13)
{
    beginSection("Children and expenses");
    addField(childrenUnder7, "childrenUnder7", "", "Children born in 2017 or later");
    addField(children7To16, "children7To16", "", "Children born 2008 to 2016 (or older infirm children)");
    addField(childrenDisabled, "childrenDisabled", "", "Children eligible for the disability amount");
    addField(expensesPaid, "expensesPaid", "", "Child care expenses paid");
    beginSection("Income");
    addField(higherIncomeIndicator, "higherIncomeIndicator", "", "This person has the higher net income");
    addField(netIncome, "netIncome", "", "Net income used for the comparison", FD_Hidden);
    addField(line23500, "line23500", "", "Social benefits repayment", FD_Hidden);
    addField(earnedIncome, "earnedIncome", "", "Earned income", FD_Hidden);
    addField(otherEarnedIncome, "otherEarnedIncome", "", "Other earned income");
    beginSection("Spouse");
    addField(spouseHigherIncome, "spouseHigherIncome", "", "The spouse has the higher net income", FD_Hidden);
    addField(spouseChildCareDeduction, "spouseChildCareDeduction", "", "Child care expenses claimed by the spouse", FD_Hidden);
    beginSection("Deduction");
    addField(expenseLimit, "expenseLimit", "", "Limit for the children", FD_Calculated);
    addField(childCareDeduction, "childCareDeduction", "21400", "Child care expenses deduction", FD_Calculated);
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
    spouseChildCareDeduction = other->childCareDeduction.value();
}
