#include "TaxData_T1206New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T1206New::TaxData_T1206New() : CTaxData_Form(FROM_FORM, 29)
{
    FT_REGISTER(TAXDATA_T1206NEW_FIELDS);
}

void TaxData_T1206New::Calculate()
{
    CalculateTOSI(); CalculateFederal();
}

void TaxData_T1206New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    netIncome = 60000.0;
    t1Amount1 = 0.0;
    t1Amount2 = 0.0;
    tosiDividends = 4000.0;
    tosiPartnership = 0.0;
    tosiOther = 0.0;
    dividendCredit = 360.0;
    foreignCredit = 0.0;
    Calculate();
}

void TaxData_T1206New::CalculateTOSI()
{
    splitIncome = qMax(0.0, tosiDividends + tosiPartnership + tosiOther);
    secondSplitIncome = splitIncome.value();
    adjustedNetIncome = netIncome - splitIncome;
    adjustedAmount = adjustedNetIncome.value();
}

void TaxData_T1206New::CalculateFederal()
{
    // Split income is taxed at the top federal rate of 2024, 33 per cent.
    federalResult = qMax(0.0, splitIncome * P::kTopRate - dividendCredit - foreignCredit);
}
