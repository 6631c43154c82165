#include "TaxData_T1206New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T1206New::TaxData_T1206New() : CTaxData_Form(FROM_FORM, 29)
{
    beginSection("Split income");
    addField(netIncome, "netIncome", "", "Net income", FD_Hidden);
    addField(t1Amount1, "t1Amount1", "", "Dividends subject to the split-income tax", FD_Hidden);
    addField(t1Amount2, "t1Amount2", "", "Other split income", FD_Hidden);
    addField(tosiDividends, "tosiDividends", "68330", "Taxable dividends from private corporations");
    addField(tosiPartnership, "tosiPartnership", "68340", "Partnership income subject to the tax");
    addField(tosiOther, "tosiOther", "68360", "Other split income");
    addField(splitIncome, "splitIncome", "68430", "Split income", FD_Calculated);
    addField(adjustedNetIncome, "adjustedNetIncome", "", "Net income without split income", FD_Calculated);
    addField(secondSplitIncome, "secondSplitIncome", "", "Split income for the provincial tax", FD_Calculated);
    beginSection("Federal tax");
    addField(dividendCredit, "dividendCredit", "", "Federal dividend tax credit on split income");
    addField(foreignCredit, "foreignCredit", "", "Federal foreign tax credit on split income");
    addField(federalResult, "federalResult", "40424", "Federal tax on split income", FD_Calculated);
    addField(adjustedAmount, "adjustedAmount", "", "Net income with the split income adjustment", FD_Calculated);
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
