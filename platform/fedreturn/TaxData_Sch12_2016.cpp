#include "TaxData_Sch12_2016.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_Sch12_2016::TaxData_Sch12_2016() : CTaxData_Form(FROM_FORM, 157)
{
    FT_REGISTER(TAXDATA_SCH12_2016_FIELDS);
}

void TaxData_Sch12_2016::Calculate()
{
    Calculate01();
}

void TaxData_Sch12_2016::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    eligibleExpenses = 7000.0;
    claimedBySpouse = 0.0;
    Calculate();
}

bool TaxData_Sch12_2016::Calculate01()
{
    // At most 20,000 of expenses per dwelling.
    result = qBound(0.0, eligibleExpenses - claimedBySpouse, P::kHomeAccessibilityMax);
    return true;
}
