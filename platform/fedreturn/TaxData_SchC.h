#pragma once
#include "CTaxData_Form.h"
#include "FormFieldTable.h"

#define TAXDATA_SCHC_FIELDS(FIELD, SECTION) \
    SECTION("Income eligible for the section 217 election") \
    FIELD(Amt, oasPension, "", "Old age security pension", FD_None) \
    FIELD(Amt, cppBenefits, "", "CPP or QPP benefits", FD_None) \
    FIELD(Amt, pensionIncome, "", "Pension and superannuation", FD_None) \
    FIELD(Amt, rrspIncome, "", "RRSP and RRIF payments", FD_None) \
    FIELD(Amt, otherIncome, "", "Other eligible income", FD_None) \
    FIELD(Amt, nr4TaxWithheld, "", "Non-resident tax withheld on this income", FD_None) \
    FIELD(Amt, eligibleIncome, "", "Total income eligible for the election", FD_Calculated) \
    SECTION("Tax under the election") \
    FIELD(Amt, worldIncome, "", "Net world income", FD_Signed) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_None) \
    FIELD(Amt, taxAmount1, "", "Basic federal tax", FD_None) \
    FIELD(Amt, taxAmount2, "", "Net federal tax", FD_None) \
    FIELD(Amt, taxOnEligible, "", "Tax on the eligible income", FD_Calculated) \
    FIELD(Amt, result, "", "Non-resident tax refundable under the election", FD_Calculated)

// Schedule C (non-resident) (type 168).
class TaxData_SchC : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_SchC();
    TAXDATA_SCHC_FIELDS(CV_DECLARE_FIELD, CV_DECLARE_SECTION)

    void CalculatePart1();
    // The part of the tax that falls on the eligible income (its share of the
    // taxable income); the result is the withheld tax above it, refundable.
    void CalculatePart2();
    void Calculate() override { CalculatePart1(); CalculatePart2(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
