#include "TaxData_RC269.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_RC269::TaxData_RC269() : CTaxData_Form(FROM_FORM, 138)
{
    FT_REGISTER(TAXDATA_RC269_FIELDS);
}

void TaxData_RC269::Calculate()
{
    Calculate01();
}

void TaxData_RC269::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    contributions = 2000.0;
    t4Box26Total = 30000.0;
    cppAmount1 = 0.0;
    cppAmount2 = 0.0;
    Calculate();
}

bool TaxData_RC269::Calculate01()
{
    const double limit = qMax(0.0, t4Box26Total * P::kRrspEarnedIncomeRate);
    deduction = qBound(0.0, contributions.value(), limit);
    pensionAdjustment = deduction.value();
    creditAmount = qMax(0.0, cppAmount1.value());
    return true;
}
