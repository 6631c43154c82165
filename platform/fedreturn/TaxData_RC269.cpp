#include "TaxData_RC269.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_RC269::TaxData_RC269() : CTaxData_Form(FROM_FORM, 138)
{
    beginSection("Contributions");
    addField(contributions, "contributions", "", "Contributions to the foreign plan");
    addField(t4Box26Total, "t4Box26Total", "", "CPP pensionable earnings (T4 box 26 total)", FD_Hidden);
    addField(cppAmount1, "cppAmount1", "", "CPP contributions (base)", FD_Hidden);
    addField(cppAmount2, "cppAmount2", "", "CPP contributions (enhanced)", FD_Hidden);
    addField(pensionAdjustment, "pensionAdjustment", "", "Amount added to the pension adjustment", FD_Calculated);
    addField(deduction, "deduction", "20700", "Contributions deductible", FD_Calculated);
    addField(creditAmount, "creditAmount", "", "Contributions giving a credit", FD_Calculated);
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
