#include "TaxData_RC268New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_RC268New::TaxData_RC268New() : CTaxData_Form(FROM_FORM, 137)
{
    FT_REGISTER(TAXDATA_RC268NEW_FIELDS);
}

void TaxData_RC268New::Calculate()
{
    calculateContributions();
}

void TaxData_RC268New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    contributions = 3000.0;
    planIncome = 40000.0;
    rrspRoom = 10000.0;
    Calculate();
}

void TaxData_RC268New::calculateContributions()
{
    // Limited to the RRSP deduction room and 18 per cent of the related income.
    const double limit = qMin(qMax(0.0, rrspRoom.value()), qMax(0.0, planIncome * P::kRrspEarnedIncomeRate));
    deduction = qBound(0.0, contributions.value(), limit);
    pensionAdjustment = deduction.value();
}
