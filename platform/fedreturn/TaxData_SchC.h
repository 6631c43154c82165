#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCHC_FIELDS(FIELD, SECTION) \
    SECTION("Income eligible for the section 217 election") \
    FIELD(Amt, oasPension, "", "Old age security pension", FD_None) \
    FIELD(Amt, cppBenefits, "", "CPP or QPP benefits", FD_None) \
    FIELD(Amt, pensionIncome, "", "Pension and superannuation", FD_None) \
    FIELD(Amt, rrspIncome, "", "RRSP and RRIF payments", FD_None) \
    FIELD(Amt, otherIncome, "", "Other eligible income", FD_None) \
    FIELD(Amt, nr4TaxWithheld, "", "Non-resident tax withheld on this income (claimed on line 43700)", FD_Calculated) \
    FIELD(Amt, eligibleIncome, "", "Total income eligible for the election", FD_Calculated) \
    SECTION("Tax under the election") \
    FIELD(Amt, worldIncome, "", "Net world income (Schedule A)", FD_Signed) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_None) \
    FIELD(Amt, taxAmount1, "", "Federal tax on taxable income", FD_Calculated) \
    FIELD(Amt, taxAmount2, "", "Federal tax on the greater of taxable income and adjusted net world income", FD_Calculated) \
    FIELD(Amt, taxOnEligible, "", "Federal tax on taxable income at the rate of the greater amount", FD_Calculated) \
    FIELD(Amt, result, "", "Tax adjustment under the election", FD_Calculated) \
    FIELD(Amt, worldDeductions, "", "Deductions allowed from net world income (part 2)", FD_None) \
    FIELD(Amt, greaterIncome, "", "Greater of taxable income and adjusted net world income", FD_Calculated)

// Schedule C (non-resident) (type 168).
class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_SchC();
    FT_DECLARE(TAXDATA_SCHC_FIELDS)

    // Part 1: the income eligible for the election.
    void CalculatePart1();
    // Part 2: the federal tax is worked out on the greater of taxable income
    // and net world income less the deductions allowed against it, and taken
    // at that average rate on taxable income; the result is what this adds to
    // the tax of the federal brackets on taxable income (never below zero).
    // The tax withheld on the eligible income is claimed once, on line 43700,
    // from the slips; it is not part of the result.
    void CalculatePart2();
    void Calculate() override { CalculatePart1(); CalculatePart2(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
