#include "TaxData_SchC.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_SchC::TaxData_SchC() : CTaxData_Form(FROM_FORM, 168)
{
    TAXDATA_SCHC_FIELDS(CV_REGISTER_FIELD, CV_REGISTER_SECTION)
}

void TaxData_SchC::CalculatePart1()
{
    eligibleIncome = P::cents(std::max(0.0, oasPension + cppBenefits + pensionIncome + rrspIncome + otherIncome));
}

void TaxData_SchC::CalculatePart2()
{
    const double share = taxableIncome.isPresent() ? std::min(1.0, eligibleIncome / taxableIncome) : 0.0;
    taxOnEligible = P::cents(std::max(0.0, taxAmount1.value()) * share);
    result = P::cents(std::max(0.0, nr4TaxWithheld - taxOnEligible));
}

void TaxData_SchC::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    taxableIncome = 20000.0;
    taxAmount1 = 1000.0;
}

void TaxData_SchC::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
