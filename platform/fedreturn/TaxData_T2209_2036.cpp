#include "TaxData_T2209_2036.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T2209_2036::TaxData_T2209_2036() : CTaxData_Form(FROM_FORM, 35)
{
    beginSection("Foreign income");
    addField(countryName, "countryName", "", "Country");
    addField(foreignNonBusinessIncome, "foreignNonBusinessIncome", "43100", "Net foreign non-business income");
    addField(foreignTaxPaid, "foreignTaxPaid", "43100", "Non-business income tax paid to a foreign country");
    addField(foreignAmount3, "foreignAmount3", "", "Foreign business income");
    addField(foreignAmount4, "foreignAmount4", "", "Business income tax paid");
    addField(t3Box25, "t3Box25", "", "Foreign non-business income on T3 slips (box 25)", FD_Hidden);
    addField(t3Box34, "t3Box34", "", "Foreign tax on T3 slips (box 34)", FD_Hidden);
    addField(amountB, "amountB", "", "Foreign income on other slips", FD_Hidden);
    addField(amountD, "amountD", "", "Foreign tax on other slips", FD_Hidden);
    addField(adjustmentAmount, "adjustmentAmount", "23200", "Foreign tax above 15% of property income (deductible)", FD_Calculated);
    beginSection("Federal credit");
    addField(overrideIndicator, "overrideIndicator", "", "Net income is typed in");
    addField(netIncome, "netIncome", "", "Net income for the credit");
    addField(netIncome2, "netIncome2", "", "Net income for the credit (copy)", FD_Hidden);
    addField(federalTax, "federalTax", "", "Basic federal tax", FD_Hidden);
    addField(taxBase, "taxBase", "", "Tax base for the credit", FD_Hidden);
    addField(grossBase, "grossBase", "", "Gross tax base", FD_Hidden);
    addField(creditLimit, "creditLimit", "", "Limit of the credit", FD_Calculated);
    addField(federalCredit, "federalCredit", "40500", "Federal foreign tax credit", FD_Calculated);
    beginSection("Provincial part");
    addField(provForeignIncome, "provForeignIncome", "", "Foreign non-business income (provincial)", FD_Calculated);
    addField(provTaxPaid, "provTaxPaid", "", "Foreign tax paid (provincial)", FD_Calculated);
    addField(provNetIncome, "provNetIncome", "", "Net income (provincial)", FD_Calculated);
    addField(provTaxBase, "provTaxBase", "", "Provincial tax base", FD_Hidden);
}

void TaxData_T2209_2036::GetDisplayName(CString &out)
{
    out = countryName.value().trimmed();
}

void TaxData_T2209_2036::Calculate()
{
    Adjust15Percent(); Calculate01();
}

void TaxData_T2209_2036::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    countryName = "United States";
    foreignNonBusinessIncome = 4000.0;
    foreignTaxPaid = 600.0;
    foreignAmount3 = 0.0;
    foreignAmount4 = 0.0;
    t3Box25 = 0.0;
    t3Box34 = 0.0;
    amountB = 0.0;
    amountD = 0.0;
    overrideIndicator = 0;
    netIncome = 70000.0;
    netIncome2 = 70000.0;
    federalTax = 9000.0;
    taxBase = 9000.0;
    grossBase = 9000.0;
    provTaxBase = 0.0;
    Calculate();
}

void TaxData_T2209_2036::Adjust15Percent()
{
    adjustmentAmount = qMax(0.0, foreignTaxPaid - P::kForeignNonBusinessTaxShare * qMax(0.0, foreignNonBusinessIncome.value()));
}

bool TaxData_T2209_2036::Calculate01()
{
    const double creditable = qMax(0.0, foreignTaxPaid - adjustmentAmount);
    creditLimit = netIncome > 0 ? qMax(0.0, foreignNonBusinessIncome.value()) / netIncome * qMax(0.0, taxBase.value()) : 0.0;
    creditLimit = qMin(creditLimit.value(), qMax(0.0, taxBase.value()));
    federalCredit = qMin(creditable, creditLimit.value());
    provForeignIncome = foreignNonBusinessIncome.value();
    provTaxPaid = qMax(0.0, foreignTaxPaid - federalCredit);
    provNetIncome = netIncome.value();
    return true;
}
