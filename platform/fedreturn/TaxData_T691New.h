/*
 * Declares the minimum tax form as two field lists that expand into class members, with three
 * plain amounts between them. The fields cover the income adjustments, the exemption, the credits,
 * the regular tax and the carry-over, so intermediate figures are kept on the form next to the
 * results. The calculation is split into steps that take no arguments and return nothing, so
 * whatever one step hands to another has to go through these shared fields.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// Each entry gives the type, member name, line code, label and flags; FIELD and SECTION are
// parameters so that one list can be expanded for different purposes. An empty code marks an
// amount without a line code. Do not insert entries in the middle: a record is read field by
// field, so a new entry here would shift the later ones for records already written.
#define TAXDATA_T691NEW_FIELDS(FIELD, SECTION) \
    SECTION("Taxable income") \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_Hidden) \
    FIELD(Amt, addBacks, "", "Adjustments added back (partnership losses, carrying charges, shelters)", FD_Hidden) \
    FIELD(Amt, capitalGainsAddBack, "", "Added part of capital gains", FD_Hidden) \
    FIELD(Amt, optionDeduction, "", "Security options deduction added back", FD_None) \
    FIELD(Amt, employmentOption, "", "Employment option benefit (T4 amount F)", FD_None) \
    FIELD(Amt, optionAmount1, "", "First option amount", FD_None) \
    FIELD(Amt, optionAmount2, "", "Second option amount", FD_None) \
    FIELD(Amt, dividendGrossUpBack, "", "Dividend gross-up taken off", FD_Hidden) \
    FIELD(Amt, adjustedTaxableIncome, "", "Adjusted taxable income", FD_Calculated) \
    SECTION("Minimum tax") \
    FIELD(Amt, basicExemption, "", "Basic exemption", FD_Calculated) \
    FIELD(Amt, grossMinimumTax, "", "Gross minimum tax", FD_Calculated) \
    FIELD(Amt, basicCredits, "", "Non-refundable tax credits (line 35000)", FD_Hidden) \
    FIELD(Amt, foreignTaxCredit, "", "Foreign tax credit for minimum tax", FD_None) \
    FIELD(Amt, foreignCredit2, "", "Foreign tax paid (last T2209)", FD_Hidden) \
    FIELD(Amt, foreignIncome2, "", "Foreign income (last T2209)", FD_Hidden) \
    FIELD(Amt, minimumTax, "", "Net minimum tax", FD_Calculated) \
    FIELD(Amt, regularTax, "", "Basic federal tax", FD_Hidden) \
    FIELD(Amt, minimumTaxCarryOver, "40427", "Minimum tax carry-over applied", FD_Calculated) \
    FIELD(Amt, carryOverAvailable, "", "Minimum tax carry-over of earlier years", FD_None) \
    FIELD(Amt, additionalTax, "", "Additional tax payable for minimum tax", FD_Calculated) \
    SECTION("Markers") \
    FIELD(Amt, rentalMarker, "", "Rental loss marker", FD_Hidden) \
    FIELD(Amt, rentalAmount, "", "Rental amount", FD_Hidden) \
    FIELD(Amt, secondMarker, "", "Second marker", FD_Hidden) \
    FIELD(Amt, matchingAmount, "", "Matching amount", FD_Hidden) \
    FIELD(Amt, provincialBase1, "", "First provincial amount", FD_Calculated) \
    FIELD(Amt, provincialBase2, "", "Second provincial amount", FD_Calculated)

// The amounts of the supporting fields, after the fields added last below so
// that a record written before them still reads field by field.
#define TAXDATA_T691NEW_SUPPORT_FIELDS(FIELD, SECTION) \
    SECTION("Amounts of the supporting fields") \
    FIELD(Amt, taxShelterDeductions, "6782", "Carrying charges and other deductions for tax shelters and limited partnerships (supporting field 67820)", FD_None) \
    FIELD(Amt, rentalCca, "6783", "Capital cost allowance and carrying charges on rental and leasing property (supporting field 67830)", FD_None) \
    FIELD(Amt, partnershipLosses, "6784", "Losses and carrying charges of partnership interests (supporting field 67840)", FD_None) \
    FIELD(Amt, resourceDeductions, "6786", "Resource, exploration and development deductions (supporting field 67860)", FD_None) \
    FIELD(Amt, netCapitalLossesClaimed, "67922", "Net capital losses of other years claimed", FD_None)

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

    // The members stand in record order: this list, then the three plain amounts, then the
    // supporting amounts. Registration has to follow the same sequence.
    FT_DECLARE(TAXDATA_T691NEW_FIELDS)
    CFloatField cppDeductions; // lines 22200 + 22215; half of them is added back
    CFloatField donationCredit; // the donation credit within them (line 34900)
    CFloatField minimumTaxCredits;
    // Expanded apart from the first list because the plain amounts above joined the record
    // earlier; merging the lists would move these amounts ahead of them.
    FT_DECLARE(TAXDATA_T691NEW_SUPPORT_FIELDS)
};
