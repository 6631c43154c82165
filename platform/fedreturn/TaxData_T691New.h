#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

// T691, alternative minimum tax (type 31).
class TaxData_T691New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T691New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateToLine65andMinitaxCarryOverAndLine102();
    void CalculateToLine95();
    void CalculateToEnd();

    // Taxable income
    CFloatField taxableIncome;
    CFloatField addBacks;
    CFloatField capitalGainsAddBack;
    CFloatField optionDeduction;
    CFloatField employmentOption;
    CFloatField optionAmount1;
    CFloatField optionAmount2;
    CFloatField dividendGrossUpBack;
    CFloatField cppDeductions; // lines 22200 + 22215; half of them is added back
    CFloatField adjustedTaxableIncome;
    // Minimum tax
    CFloatField basicExemption;
    CFloatField grossMinimumTax;
    CFloatField basicCredits;   // the non-refundable credits allowed on the T1 (line 35000)
    CFloatField donationCredit; // the donation credit within them (line 34900)
    CFloatField minimumTaxCredits;
    CFloatField foreignTaxCredit;
    CFloatField foreignCredit2;
    CFloatField foreignIncome2;
    CFloatField minimumTax;
    CFloatField regularTax;
    CFloatField minimumTaxCarryOver;
    CFloatField carryOverAvailable;
    CFloatField additionalTax;
    // Markers
    CFloatField rentalMarker;
    CFloatField rentalAmount;
    CFloatField secondMarker;
    CFloatField matchingAmount;
    CFloatField provincialBase1;
    CFloatField provincialBase2;
};
