/*
 * Turns dividends, interest, carrying charges, benefits and donated options into return amounts
 * rounded to cents. The three calculation methods read entered fields and store their results in
 * calculated ones. CalculateF23500 takes its net income from a field that Calculate01 does not
 * fill, so that field must be set beforehand.
 */
#include "TaxData_WS_D1.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_WS_D1::TaxData_WS_D1() : CTaxData_Form(FROM_FORM, 210)
{
    FT_REGISTER(TAXDATA_WS_D1_FIELDS);
}

void TaxData_WS_D1::resetDivDetailsAmounts()
{
    // The two actual dividend amounts are kept, and the calculated totals stay unchanged until
    // Calculate01 runs again.
    for (CFloatField *f : {&t3EligibleTaxable, &t3OtherTaxable, &t5EligibleTaxable, &t5OtherTaxable,
                           &otherSlipDividends, &optionAmount})
        *f = 0.0;
}

void TaxData_WS_D1::Calculate01()
{
    // Only the actual amounts are grossed up; the slip amounts are already taxable and would
    // otherwise be grossed up twice.
    const double eligible = std::max(0.0, eligibleActual.value()) * (1 + P::kEligibleGrossUp) + t3EligibleTaxable
        + t5EligibleTaxable;
    const double other = std::max(0.0, otherActual.value()) * (1 + P::kOtherGrossUp) + t3OtherTaxable
        + t5OtherTaxable + otherSlipDividends;
    eligibleTaxable = P::cents(eligible);
    // Rounded from the unrounded sum, so it may differ by a cent from adding separately rounded
    // parts.
    totalTaxable = P::cents(eligible + other);
    interestIncome = P::cents(interestTotal);
    carryingCharges = P::cents(std::max(0.0, carryingChargesEntered.value()));
}

void TaxData_WS_D1::CalculateF23500()
{
    const double net = netIncomeBefore23500;
    double ei = 0;
    if (eiRepaymentExempt == 0)
        ei = std::min(std::max(0.0, eiBenefits.value()), std::max(0.0, net - P::kEiRepaymentThreshold))
            * P::kEiRepaymentRate;
    eiRepayment = P::cents(ei);
    // The EI repayment is taken off the income first, so it must be settled before this step.
    const double oas = std::min(std::max(0.0, oasPension + netFederalSupplements),
                                std::max(0.0, net + worldIncomeBeyondReturn - eiRepayment - P::kOasThreshold)
                                    * P::kOasRecoveryRate);
    oasRecovery = P::cents(oas);
    f23500 = P::cents(eiRepayment + oasRecovery);
}

void TaxData_WS_D1::CalculateF24901()
{
    f24901 = P::cents(std::max(0.0, donatedOptions.value()) * 0.5);
}

void TaxData_WS_D1::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    // Any other value would switch off the EI repayment.
    eiRepaymentExempt = 0;
}

void TaxData_WS_D1::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
