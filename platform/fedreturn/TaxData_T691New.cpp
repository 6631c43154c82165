#include "TaxData_T691New.h"
#include "CFormTestValues.h"
#include "TaxParams2024.h"

using P = TaxParams2024;

TaxData_T691New::TaxData_T691New() : CTaxData_Form(FROM_FORM, 31)
{
    beginSection("Taxable income");
    addField(taxableIncome, "taxableIncome", "26000", "Taxable income", FD_Hidden);
    addField(addBacks, "addBacks", "", "Adjustments added back (partnership losses, carrying charges, shelters)", FD_Hidden);
    addField(capitalGainsAddBack, "capitalGainsAddBack", "", "Added part of capital gains", FD_Hidden);
    addField(optionDeduction, "optionDeduction", "", "Security options deduction added back");
    addField(employmentOption, "employmentOption", "", "Employment option benefit (T4 amount F)");
    addField(optionAmount1, "optionAmount1", "", "First option amount");
    addField(optionAmount2, "optionAmount2", "", "Second option amount");
    addField(dividendGrossUpBack, "dividendGrossUpBack", "", "Dividend gross-up taken off", FD_Hidden);
    addField(adjustedTaxableIncome, "adjustedTaxableIncome", "", "Adjusted taxable income", FD_Calculated);
    beginSection("Minimum tax");
    addField(basicExemption, "basicExemption", "", "Basic exemption", FD_Calculated);
    addField(grossMinimumTax, "grossMinimumTax", "", "Gross minimum tax", FD_Calculated);
    addField(basicCredits, "basicCredits", "", "Non-refundable tax credits (line 35000)", FD_Hidden);
    addField(foreignTaxCredit, "foreignTaxCredit", "", "Foreign tax credit for minimum tax");
    addField(foreignCredit2, "foreignCredit2", "", "Foreign tax paid (last T2209)", FD_Hidden);
    addField(foreignIncome2, "foreignIncome2", "", "Foreign income (last T2209)", FD_Hidden);
    addField(minimumTax, "minimumTax", "", "Net minimum tax", FD_Calculated);
    addField(regularTax, "regularTax", "", "Basic federal tax", FD_Hidden);
    addField(minimumTaxCarryOver, "minimumTaxCarryOver", "40427", "Minimum tax carry-over applied", FD_Calculated);
    addField(carryOverAvailable, "carryOverAvailable", "", "Minimum tax carry-over of earlier years");
    addField(additionalTax, "additionalTax", "", "Additional tax payable for minimum tax", FD_Calculated);
    beginSection("Markers");
    addField(rentalMarker, "rentalMarker", "", "Rental loss marker", FD_Hidden);
    addField(rentalAmount, "rentalAmount", "", "Rental amount", FD_Hidden);
    addField(secondMarker, "secondMarker", "", "Second marker", FD_Hidden);
    addField(matchingAmount, "matchingAmount", "", "Matching amount", FD_Hidden);
    addField(provincialBase1, "provincialBase1", "", "First provincial amount", FD_Calculated);
    addField(provincialBase2, "provincialBase2", "", "Second provincial amount", FD_Calculated);
    // Added last, so that a record written before them still reads field by field.
    addField(cppDeductions, "cppDeductions", "", "CPP or QPP deductions (lines 22200 and 22215)", FD_Hidden);
    addField(donationCredit, "donationCredit", "", "Donation credit (line 34900)", FD_Hidden);
    addField(minimumTaxCredits, "minimumTaxCredits", "", "Minimum tax credits", FD_Calculated | FD_Hidden);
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
    const double donation = qBound(0.0, donationCredit.value(), qMax(0.0, basicCredits.value()));
    minimumTaxCredits = P::cents(P::kMinTaxCreditShare * (qMax(0.0, basicCredits.value()) - donation)
                                 + P::kMinTaxDonationCreditShare * donation);
    minimumTax = P::cents(qMax(0.0, grossMinimumTax - minimumTaxCredits - foreignTaxCredit));
}

void TaxData_T691New::CalculateToLine65andMinitaxCarryOverAndLine102()
{
    // Carry-over of earlier years applies against regular tax above minimum tax.
    const double room = qMax(0.0, regularTax - minimumTax);
    minimumTaxCarryOver = qMin(qMax(0.0, carryOverAvailable.value()), room);
}

void TaxData_T691New::CalculateToEnd()
{
    additionalTax = qMax(0.0, minimumTax - regularTax);
    provincialBase1 = additionalTax.value();
    provincialBase2 = minimumTax.value();
}
