#include "TaxData_SchC.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_SchC::TaxData_SchC() : CTaxData_Form(FROM_FORM, 168)
{
    FT_REGISTER(TAXDATA_SCHC_FIELDS);
}

// Income Tax Act s. 217(2): OAS and CPP/QPP benefits, pensions and
// superannuation, RRSP and RRIF payments and the other amounts of s. 217(1).
void TaxData_SchC::CalculatePart1()
{
    eligibleIncome = P::cents(std::max(0.0, oasPension + cppBenefits + pensionIncome + rrspIncome + otherIncome));
}

// Income Tax Act s. 217(3) and the section 217 pages: Part I tax on taxable
// income at the rate that applies to the greater of taxable income and net
// world income (Schedule A, less the deductions part 2 allows).
void TaxData_SchC::CalculatePart2()
{
    const double taxable = std::max(0.0, taxableIncome.value());
    const double world = std::max(0.0, worldIncome - worldDeductions);
    greaterIncome = P::cents(std::max(taxable, world));
    taxAmount1 = P::federalTaxOnIncome(taxable);
    taxAmount2 = P::federalTaxOnIncome(greaterIncome);
    taxOnEligible = greaterIncome.isPresent() ? P::cents(taxAmount2 * taxable / greaterIncome) : 0.0;
    result = P::cents(std::max(0.0, taxOnEligible - taxAmount1));
}

void TaxData_SchC::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    taxableIncome = 20000.0;
    worldIncome = 30000.0;
}

void TaxData_SchC::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
