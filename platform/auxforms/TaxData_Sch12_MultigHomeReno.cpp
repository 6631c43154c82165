/*
 * Computes the renovation credit from the eligible expenses, limited to the range from 0 to the
 * maximum before the rate is applied.
 */
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(FROM_FORM, 133)
{
    FT_REGISTER(TAXDATA_SCH12_MULTIG_FIELDS);
}

double TaxData_Sch12_MultigHomeReno::Calculate01()
{
    expensesClaimed = P::cents(std::min(std::max(0.0, eligibleExpenses.value()), P::kMultigenExpenseMax));
    credit = P::cents(expensesClaimed * P::kLowestRate);
    return credit;
}

void TaxData_Sch12_MultigHomeReno::FillTestValues()
{
    // Only inputs are set here; expensesClaimed and credit are worked out by Calculate01.
    CTaxData_Form::FillTestValues();
    address = "12 Main Street";
    completionDate = QDate(2024, 9, 30);
    eligibleExpenses = 30000.0;
}

void TaxData_Sch12_MultigHomeReno::AdjustImportedData(bool keep)
{
    // With keep true, the imported amounts stay as they are.
    if (!keep)
        cvClearAmounts(*this);
}
