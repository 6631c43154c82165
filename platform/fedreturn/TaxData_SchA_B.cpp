#include "TaxData_SchA_B.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_SchA_B::TaxData_SchA_B() : CTaxData_Form(FROM_FORM, 167)
{
    TAXDATA_SCHA_B_FIELDS(CV_REGISTER_FIELD, CV_REGISTER_SECTION)
}

void TaxData_SchA_B::CalculateSchA()
{
    foreignIncome = P::cents(foreignEmployment + foreignPension + foreignBusiness + foreignInvestment + foreignOther
                             - foreignDeductions);
    worldNetIncome = P::cents(netIncome + foreignIncome);
    canadianShare = worldNetIncome.isPresent() ? P::cents(netIncome / worldNetIncome * 100.0) : 100.0;
}

void TaxData_SchA_B::CalculateSchB()
{
    const bool all = !worldNetIncome.isPresent()
        || netIncome.value() >= P::kWorldIncomeShareForAllCredits * worldNetIncome.value() - 0.005;
    rate90 = all ? 1 : 0;
    creditsUnderRate90 = P::cents(std::min(totalCredits.value(),
                                           (sevenCredits + tuitionCredits) * P::kLowestRate + donationCredit));
    allowedCredits = all ? totalCredits.value() : creditsUnderRate90.value();
}

void TaxData_SchA_B::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    netIncome = 50000.0;
    foreignEmployment = 10000.0;
    foreignDeductions = 0.0;
}

void TaxData_SchA_B::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
