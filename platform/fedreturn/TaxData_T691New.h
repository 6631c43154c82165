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
    CFloatField adjustedTaxableIncome;
    // Minimum tax
    CFloatField basicExemption;
    CFloatField grossMinimumTax;
    CFloatField basicCredits;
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
