/*
 * Holds the inputs and results of the Canada workers benefit and the entry points that work on
 * them. Eligibility flags, the jurisdiction and both partners' incomes go in as fields; Calculate
 * turns them into family totals and the basic amount, and isFirstPartInNetfile then judges from
 * the result whether the basic part is present. Advance payments come in separately through
 * setACWBAmounts and do not enter the calculation.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Spouse incomes count while spouseFlag is set, so figures left in them are ignored for a claimant
// without a spouse. The family totals are cut off at 0 after adding, not before, so one partner's
// negative net income can offset the other's.
#define TAXDATA_SCH6_FIELDS(FIELD, SECTION) \
    SECTION("Eligibility") \
    FIELD(Int, firstFlag, "", "Eligible for the Canada workers benefit", FD_None) \
    FIELD(Int, notFullTimeStudent, "", "Not a full-time student for more than 13 weeks", FD_None) \
    FIELD(Int, spouseFlag, "", "Had an eligible spouse", FD_None) \
    FIELD(Int, eligibleDependant, "", "Had an eligible dependant", FD_None) \
    FIELD(Int, eligibleSpouse, "", "Spouse eligible", FD_None) \
    FIELD(Int, answer38105, "38105", "Spouse claims the basic amount", FD_None) \
    FIELD(Int, basicClaimChoice, "", "Who claims the basic amount", FD_None) \
    FIELD(Int, jurisdiction, "", "Jurisdiction", FD_Choice(FC_Jurisdiction)) \
    FIELD(Int, t1Flag1, "", "T1 flag 1", FD_None) \
    FIELD(Int, t1Flag2, "", "T1 flag 2", FD_None) \
    FIELD(Int, t1Int, "", "T1 value", FD_None) \
    FIELD(Int, indicator1, "", "First indicator", FD_None) \
    FIELD(Int, indicator2, "", "Second indicator", FD_None) \
    SECTION("Income") \
    FIELD(Amt, workingIncome, "", "Working income", FD_None) \
    FIELD(Amt, scholarships, "", "Taxable scholarships", FD_None) \
    FIELD(Amt, selfEmployment, "", "Self-employment income", FD_None) \
    FIELD(Amt, netIncomeSelf, "", "Your adjusted net income", FD_Signed) \
    FIELD(Amt, netIncomeSpouse, "", "Spouse's adjusted net income", FD_Signed) \
    FIELD(Amt, addedBack, "", "Amounts added back", FD_None) \
    FIELD(Amt, benefitIncome, "", "Benefit income", FD_None) \
    FIELD(Amt, exemptIncome1, "", "Exempt working income", FD_None) \
    FIELD(Amt, exemptIncome2, "", "Exempt working income (second)", FD_None) \
    FIELD(Amt, spouseWorkingIncome, "", "Spouse's working income", FD_None) \
    FIELD(Amt, spouseScholarships, "", "Spouse's taxable scholarships", FD_None) \
    FIELD(Amt, spouseSelfEmployment, "", "Spouse's self-employment income", FD_None) \
    FIELD(Amt, spouseAmount1, "", "Spouse's amount 1", FD_None) \
    FIELD(Amt, spouseAmount2, "", "Spouse's amount 2", FD_None) \
    FIELD(Amt, spouseFurther, "", "Spouse's further amount", FD_None) \
    FIELD(Amt, t5Box16, "", "T5 box 16", FD_None) \
    FIELD(Amt, t5Box15, "", "T5 box 15", FD_None) \
    FIELD(Amt, t5013W, "", "T5013 amount W", FD_None) \
    FIELD(Amt, t5013L, "", "T5013 amount L", FD_None) \
    FIELD(Amt, t5013X, "", "T5013 amount X", FD_None) \
    FIELD(Amt, t4psJK, "", "T4PS amounts J and K", FD_None) \
    FIELD(Amt, t4psL, "", "T4PS amount L", FD_None) \
    FIELD(Amt, acwbBox10, "", "Advance payments (RC210 box 10)", FD_None) \
    FIELD(Amt, acwbBox11, "", "Advance disability supplement (RC210 box 11)", FD_None) \
    FIELD(Amt, field38107, "38107", "Spouse's working income", FD_None) \
    FIELD(Amt, field38109, "38109", "Spouse's adjusted net income", FD_Signed) \
    SECTION("Benefit") \
    FIELD(Amt, familyWorkingIncome, "", "Working income counted", FD_Calculated) \
    FIELD(Amt, familyNetIncome, "", "Adjusted family net income", FD_Calculated) \
    FIELD(Amt, basicAmount, "45300", "Canada workers benefit", FD_Calculated) \
    FIELD(Amt, disabilitySupplement, "", "Disability supplement", FD_Calculated)

// Schedule 6, Canada workers benefit (type 119).
class TaxData_Sch6 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch6();
    FT_DECLARE(TAXDATA_SCH6_FIELDS)

    void setACWBAmounts(double box10, double box11);
    // Basic part: 27% of working income above 3,000, up to 1,518 (2,616 for a
    // family), less 15% of adjusted family net income above 24,975 (28,494).
    // Residents of a province or territory only; a full-time student without
    // an eligible dependant is not eligible.
    void Calculate01();
    // True when firstFlag is set and there is either a basic amount or a choice of who claims it,
    // so a benefit of 0 still counts once the choice is made. Call it after Calculate, as it reads
    // basicAmount.
    bool isFirstPartInNetfile() const;
    // An ineligible claimant gets a basicAmount of 0 here rather than keeping the figure of an
    // earlier run.
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    // Sets a single Ontario resident with 12,000 of working and net income, which taken alone is
    // enough for the full single amount of 1,518.
    void FillTestValues() override;
};
