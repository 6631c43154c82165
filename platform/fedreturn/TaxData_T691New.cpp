#include "TaxData_T691New.h"
#include "CFormTestValues.h"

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
    addField(basicCredits, "basicCredits", "", "Basic minimum tax credits", FD_Hidden);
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
    adjustedTaxableIncome = qMax(0.0, taxableIncome + addBacks + capitalGainsAddBack + optionDeduction
                                          - dividendGrossUpBack);
    // 2024: exemption 173,205, minimum tax rate 20.5 per cent.
    basicExemption = 173205.0;
    grossMinimumTax = qMax(0.0, adjustedTaxableIncome - basicExemption) * 0.205;
    minimumTax = qMax(0.0, grossMinimumTax - basicCredits - foreignTaxCredit);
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
