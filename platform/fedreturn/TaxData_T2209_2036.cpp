/*
 * Works out the federal foreign tax credit for one country and passes the remaining tax to the
 * provincial part. The foreign tax is first cut to the share allowed on the income, then limited
 * by the Canadian tax that falls on that income.
 */
#include "TaxData_T2209_2036.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T2209_2036::TaxData_T2209_2036() : CTaxData_Form(FROM_FORM, 35)
{
    FT_REGISTER(TAXDATA_T2209_2036_FIELDS);
}

void TaxData_T2209_2036::GetDisplayName(CString &out)
{
    out = countryName.value().trimmed();
}

void TaxData_T2209_2036::Calculate()
{
    // Calculate01 subtracts adjustmentAmount, so the adjustment has to be worked out first.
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
    // Foreign income above net income would push the limit past the whole tax base, so it is
    // capped there.
    creditLimit = qMin(creditLimit.value(), qMax(0.0, taxBase.value()));
    // With the test figures the limit is 4,000 / 70,000 x 9,000 = 514.29, so 600 of foreign tax
    // gives a credit of 514.29 and leaves 85.71 for the province.
    federalCredit = qMin(creditable, creditLimit.value());
    provForeignIncome = foreignNonBusinessIncome.value();
    provTaxPaid = qMax(0.0, foreignTaxPaid - federalCredit);
    provNetIncome = netIncome.value();
    return true;
}
