/*
 * Works out the minimum tax, compares it with the regular tax and stores whichever difference
 * applies. The first step widens taxable income, takes off the exemption and the credits and
 * stores minimumTax. The second and third steps both read that figure, one for the carry-over that
 * can be used and one for the additional tax, so the first must run before them.
 */
#include "TaxData_T691New.h"
#include "CFormTestValues.h"
#include "TaxParams2024.h"

using P = TaxParams2024;

TaxData_T691New::TaxData_T691New() : CTaxData_Form(FROM_FORM, 31)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_T691NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        // Added last, so that a record written before them still reads field by field.
        ft.add(cppDeductions, "cppDeductions", "", "CPP or QPP deductions (lines 22200 and 22215)", FD_Hidden);
        ft.add(donationCredit, "donationCredit", "", "Donation credit (line 34900)", FD_Hidden);
        ft.add(minimumTaxCredits, "minimumTaxCredits", "", "Minimum tax credits", FD_Calculated | FD_Hidden);
        TAXDATA_T691NEW_SUPPORT_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
}

void TaxData_T691New::Calculate()
{
    CalculateToLine95(); CalculateToLine65andMinitaxCarryOverAndLine102(); CalculateToEnd();
}

void TaxData_T691New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    taxableIncome = 240000.0;
    addBacks = 0.0;
    capitalGainsAddBack = 0.0;
    optionDeduction = 0.0;
    employmentOption = 0.0;
    optionAmount1 = 0.0;
    optionAmount2 = 0.0;
    dividendGrossUpBack = 0.0;
    basicCredits = 2500.0;
    foreignTaxCredit = 0.0;
    regularTax = 50000.0;
    carryOverAvailable = 0.0;
    rentalMarker = 0.0;
    rentalAmount = 0.0;
    secondMarker = 0.0;
    matchingAmount = 0.0;
    Calculate();
}

// capitalGainsAddBack is the taxable part of the gain. Dividing it by the ordinary inclusion rate
// gives the whole gain, and the difference of the rates gives the part still missing. With an
// ordinary rate of one half and full inclusion here, 5,000 taxable adds another 5,000.
void TaxData_T691New::CalculateToLine95()
{
    // Capital gains count in full: the untaxed part of the gain is added to the
    // taxable part already in taxable income.
    const double gainsBack = capitalGainsAddBack * (P::kMinTaxCapitalGainsInclusion - P::kCapitalGainsInclusion)
        / P::kCapitalGainsInclusion;
    adjustedTaxableIncome = P::cents(
        qMax(0.0, taxableIncome + addBacks + gainsBack + optionDeduction
                      + P::kMinTaxDeductionShareAddedBack * qMax(0.0, cppDeductions.value()) - dividendGrossUpBack));
    basicExemption = P::kMinTaxExemption;
    grossMinimumTax = P::cents(qMax(0.0, adjustedTaxableIncome - basicExemption) * P::kMinTaxRate);
    // The donation credit is a part of basicCredits and is taken out so that it can be weighted by
    // its own share. Capping it at basicCredits keeps the remainder from going negative: 300
    // against 200 counts as 200 and leaves 0.
    const double donation = qBound(0.0, donationCredit.value(), qMax(0.0, basicCredits.value()));
    minimumTaxCredits = P::cents(P::kMinTaxCreditShare * (qMax(0.0, basicCredits.value()) - donation)
                                 + P::kMinTaxDonationCreditShare * donation);
    minimumTax = P::cents(qMax(0.0, grossMinimumTax - minimumTaxCredits - foreignTaxCredit));
}

void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    // Carry-over of earlier years applies against regular tax above minimum tax.
    const double room = qMax(0.0, regularTax - minimumTax);
    // Example: regular tax of 50,000 and minimum tax of 42,000 leave room for 8,000, so 10,000
    // available is used up to 8,000.
    minimumTaxCarryOver = qMin(qMax(0.0, carryOverAvailable.value()), room);
}

void TaxData_T691New::CalculateToEnd()
{
    // The mirror of the room for the carry-over: when one is above 0 the other is 0.
    additionalTax = qMax(0.0, minimumTax - regularTax);
    provincialBase1 = additionalTax.value();
    provincialBase2 = minimumTax.value();
}
