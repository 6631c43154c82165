/*
 * Holds the summary page of a return: a flat copy of figures taken from the T1 and its schedules,
 * with a few results worked out from them. The field macro is a single list that is expanded with
 * different FIELD and SECTION arguments, so member, line number, label and flags stay together in
 * one entry. Longer runs of amounts sit in plain arrays beside the list. Data goes one way: the
 * figures are copied in first, then Calculate01 derives refund, balance owing and average rate
 * from the copies, and resetT1Part empties them again.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// The summary's fields. The password typed here is never part of the form's
// record: the return keeps the file password itself.
#define TAXDATA_T1KSNEW_FIELDS(FIELD, SECTION) \
    SECTION("Return-file password") \
    FIELD(Str, password, "", "Password of the return file", FD_Password | FD_NotStored) \
    SECTION("Identification") \
    FIELD(Int, jurisdiction, "", "Jurisdiction", FD_Calculated | FD_Choice(FC_Jurisdiction)) \
    FIELD(Str, firstName, "", "First name", FD_Calculated) \
    FIELD(Str, lastName, "", "Last name", FD_Calculated) \
    FIELD(Str, fullName, "", "Name", FD_Calculated) \
    FIELD(Str, fullName2, "", "Name (second copy)", FD_Calculated | FD_Hidden) \
    FIELD(Str, fullName3, "", "Name (third copy)", FD_Calculated | FD_Hidden) \
    FIELD(Str, telephone, "", "Telephone number", FD_Calculated) \
    FIELD(Str, address, "", "Address", FD_Calculated) \
    FIELD(Str, emptiedText, "", "Working text", FD_Hidden) \
    FIELD(Str, identityText1, "", "Jurisdiction name", FD_Calculated) \
    FIELD(Str, identityText2, "", "Identity text 2", FD_Calculated | FD_Hidden) \
    FIELD(Str, identityText3, "", "Identity text 3", FD_Calculated | FD_Hidden) \
    FIELD(Str, identityText4, "", "Identity text 4", FD_Calculated | FD_Hidden) \
    FIELD(Str, sin, "", "Social insurance number", FD_Calculated) \
    FIELD(Int, t1Int1, "", "T1 value 1", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int2, "", "T1 value 2", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int3, "", "T1 value 3", FD_Calculated | FD_Hidden) \
    FIELD(Date, t1Date, "", "T1 date", FD_Calculated | FD_Hidden) \
    FIELD(Str, spouseSin, "", "Spouse's social insurance number", FD_Calculated) \
    FIELD(Str, spouseFirstName, "", "Spouse's first name", FD_Calculated) \
    FIELD(Date, dateOfBirth, "", "Date of birth", FD_Calculated) \
    FIELD(Int, spouseSelfEmployed, "", "Spouse has self-employment income", FD_Calculated | FD_Choice(FC_Check)) \
    FIELD(Str, t1Text1, "", "T1 text 1", FD_Calculated | FD_Hidden) \
    FIELD(Str, t1Text2, "", "T1 text 2", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int4, "", "T1 value 4", FD_Calculated | FD_Hidden) \
    FIELD(Date, spouseDateOfBirth, "", "Spouse's date of birth", FD_Calculated) \
    FIELD(Amt, spouseNetIncome, "", "Spouse's net income", FD_Calculated) \
    FIELD(Amt, spouseTaxableIncome, "", "Spouse's taxable income", FD_Calculated) \
    FIELD(Amt, spouseFurther, "", "Spouse's further figure", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int5, "", "T1 value 5", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int6, "", "T1 value 6", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int7, "", "T1 value 7", FD_Calculated | FD_Hidden) \
    FIELD(Int, t1Int8, "", "T1 value 8", FD_Calculated | FD_Hidden) \
    SECTION("Income") \
    FIELD(Amt, employmentIncome, "10100", "Employment income", FD_Calculated) \
    FIELD(Amt, otherEmploymentIncome, "10400", "Other employment income", FD_Calculated) \
    FIELD(Amt, oasPension, "11300", "Old age security pension", FD_Calculated) \
    FIELD(Amt, cppBenefits, "11400", "CPP or QPP benefits", FD_Calculated) \
    FIELD(Amt, otherPensions, "11500", "Other pensions and superannuation", FD_Calculated) \
    FIELD(Amt, splitPensionIncome, "11600", "Elected split-pension amount", FD_Calculated) \
    FIELD(Amt, uccbIncome, "11700", "Universal child care benefit", FD_Calculated) \
    FIELD(Amt, eiBenefits, "11900", "Employment insurance and other benefits", FD_Calculated) \
    FIELD(Amt, taxableDividends, "12000", "Taxable amount of dividends", FD_Calculated) \
    FIELD(Amt, interestIncome, "12100", "Interest and other investment income", FD_Calculated) \
    FIELD(Amt, netPartnershipIncome, "12200", "Net partnership income", FD_Calculated) \
    FIELD(Amt, rdspIncome, "12500", "RDSP income", FD_Calculated) \
    FIELD(Amt, grossRental, "12599", "Gross rental income", FD_Calculated) \
    FIELD(Amt, netRental, "12600", "Net rental income", FD_Calculated) \
    FIELD(Amt, taxableCapitalGains, "12700", "Taxable capital gains", FD_Calculated) \
    FIELD(Amt, rrspIncome, "12900", "RRSP income", FD_Calculated) \
    FIELD(Amt, fhsaIncome, "12905", "FHSA income", FD_Calculated) \
    FIELD(Amt, otherIncome, "13000", "Other income", FD_Calculated) \
    FIELD(Amt, grossBusiness, "13499", "Gross business income", FD_Calculated) \
    FIELD(Amt, netBusiness, "13500", "Net business income", FD_Calculated) \
    FIELD(Amt, grossProfessional, "13699", "Gross professional income", FD_Calculated) \
    FIELD(Amt, netProfessional, "13700", "Net professional income", FD_Calculated) \
    FIELD(Amt, grossCommission, "13899", "Gross commission income", FD_Calculated) \
    FIELD(Amt, netCommission, "13900", "Net commission income", FD_Calculated) \
    FIELD(Amt, grossFarming, "14099", "Gross farming income", FD_Calculated) \
    FIELD(Amt, netFarming, "14100", "Net farming income", FD_Calculated) \
    FIELD(Amt, grossFishing, "14299", "Gross fishing income", FD_Calculated) \
    FIELD(Amt, netFishing, "14300", "Net fishing income", FD_Calculated) \
    FIELD(Int, restrictedFarmLoss, "", "Restricted farm loss", FD_Calculated) \
    FIELD(Amt, totalIncome, "15000", "Total income", FD_Calculated) \
    SECTION("Deductions") \
    FIELD(Amt, pensionAdjustment, "20600", "Pension adjustment", FD_Calculated) \
    FIELD(Amt, rppDeduction, "20700", "RPP deduction", FD_Calculated) \
    FIELD(Amt, rrspDeduction, "20800", "RRSP deduction", FD_Calculated) \
    FIELD(Amt, fhsaDeduction, "20805", "FHSA deduction", FD_Calculated) \
    FIELD(Amt, childCareDeduction, "21400", "Child care expenses", FD_Calculated) \
    FIELD(Amt, disabilitySupportsDeduction, "21500", "Disability supports deduction", FD_Calculated) \
    FIELD(Amt, movingExpenses, "21900", "Moving expenses", FD_Calculated) \
    FIELD(Amt, carryingCharges, "22100", "Carrying charges", FD_Calculated) \
    FIELD(Amt, cppSelfEmploymentDeduction, "22200", "CPP on self-employment", FD_Calculated) \
    FIELD(Amt, cppEnhancedDeduction, "22215", "Enhanced CPP contributions", FD_Calculated) \
    FIELD(Amt, explorationDeduction, "22400", "Exploration and development", FD_Calculated) \
    FIELD(Amt, clergyResidence, "23100", "Clergy residence", FD_Calculated) \
    FIELD(Amt, socialBenefitsRepayment, "23500", "Social benefits repayment", FD_Calculated) \
    FIELD(Amt, netIncome, "23600", "Net income", FD_Calculated) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_Calculated) \
    SECTION("Tax and balance") \
    FIELD(Amt, totalNonRefundableCredits, "35000", "Total federal non-refundable tax credits", FD_Calculated) \
    FIELD(Amt, netFederalTax, "42000", "Net federal tax", FD_Calculated) \
    FIELD(Amt, provincialTax, "42800", "Provincial or territorial tax", FD_Calculated) \
    FIELD(Amt, totalPayable, "43500", "Total payable", FD_Calculated) \
    FIELD(Amt, totalTaxDeducted, "43700", "Total income tax deducted", FD_Calculated) \
    FIELD(Amt, totalCredits, "48200", "Total credits", FD_Calculated) \
    FIELD(Amt, balance, "", "Balance (positive: balance owing)", FD_Calculated) \
    FIELD(Amt, refund, "48400", "Refund", FD_Calculated) \
    FIELD(Amt, balanceOwing, "48500", "Balance owing", FD_Calculated) \
    SECTION("Results") \
    FIELD(Int, noBalanceFlag, "", "No balance owing", FD_Calculated | FD_Choice(FC_Check)) \
    FIELD(Amt, averageTaxRate, "", "Average tax rate (%)", FD_Calculated | FD_Percent) \
    FIELD(Amt, rrspLimitNextYear, "", "2025 RRSP deduction limit", FD_Calculated) \
    FIELD(Amt, capitalLossCarryForward, "", "Net capital loss to carry forward", FD_Calculated) \
    FIELD(Amt, movingCarryForward, "", "Moving expenses to carry forward", FD_Calculated) \
    FIELD(Int, ccbOwnEntry, "", "Canada child benefit entered by hand", FD_Choice(FC_Check)) \
    FIELD(Amt, ccbAmount, "", "Canada child benefit estimate", FD_Calculated) \
    FIELD(Amt, ccbAmount2, "", "Child disability benefit estimate", FD_Calculated) \
    FIELD(Amt, ccbAmount3, "", "Benefit estimate 3", FD_Calculated) \
    FIELD(Amt, ccbAmount4, "", "Benefit estimate 4", FD_Calculated) \
    FIELD(Int, caiFlag, "", "Estimate the climate action incentive", FD_Choice(FC_Check)) \
    FIELD(Amt, caiAmount, "", "Climate action incentive estimate", FD_Calculated) \
    FIELD(Amt, gstCreditEstimate, "", "GST/HST credit estimate", FD_Calculated) \
    FIELD(Amt, instalment1, "", "Instalment due March 15, 2025", FD_Calculated) \
    FIELD(Amt, instalment2, "", "Instalment due June 15, 2025", FD_Calculated) \
    FIELD(Amt, instalment3, "", "Instalment due September 15, 2025", FD_Calculated) \
    FIELD(Amt, instalment4, "", "Instalment due December 15, 2025", FD_Calculated) \
    FIELD(Str, bankBranch, "", "Branch number", FD_Calculated) \
    FIELD(Str, bankInstitution, "", "Institution number", FD_Calculated) \
    FIELD(Str, bankAccount, "", "Account number", FD_Calculated) \
    FIELD(Date, t1aDate, "", "Date of the loss carry-back request", FD_Calculated) \
    FIELD(Int, provPartMarker, "", "Multiple-jurisdiction marker", FD_Calculated | FD_Hidden) \
    FIELD(Str, provPartText, "", "Multiple-jurisdiction text", FD_Calculated | FD_Hidden) \
    FIELD(Amt, nonResidentSurtax, "", "Non-resident surtax", FD_Calculated | FD_NotStored)

// T1 summary ("Result"; return-file password) (type 93, 159, 165).
class TaxData_T1KSNew : public CTaxData_Form
{
    Q_OBJECT
public:
    // Equals the length of the list in TaxData_T1New::GetCreditLines, whose 38 entries run from
    // basicPersonalAmount at index 0 to minimumTaxCarryOver at index 37. A credit line added or
    // moved there shifts the meaning of the later indexes here, so both lists have to change
    // together. The counts are constexpr because they size member arrays.
    static constexpr int kCreditCount = 38;
    // Sizes further, so its valid indexes are 0 and 1; a loop bounded by this constant follows
    // when the array grows.
    static constexpr int kFurtherCount = 2;
    // Sizes sch2 with indexes 0 to 5. Like the other counts here it fixes the layout of the
    // object, so every user of the header must be rebuilt after a change.
    static constexpr int kSch2Count = 6;
    // Sizes sch3, with 20 as the last valid index. The entries have no names of their own, so
    // their position is the sole thing that tells one amount from another.
    static constexpr int kSch3Count = 21;
    // Counts the amounts of the sch7 part alone; its whole numbers are counted by kSch7IntCount.
    static constexpr int kSch7Count = 7;
    // Kept apart from kSch7Count because the two arrays hold different field types and must not
    // share a loop bound: index 2 is valid in sch7 but past the end of sch7Ints.
    static constexpr int kSch7IntCount = 2;
    // Sizes sch9, indexes 0 to 3.
    static constexpr int kSch9Count = 4;
    // Sizes sch11. Index 0 has a fixed meaning, so new amounts belong after the existing ones.
    static constexpr int kSch11Count = 3;
    // Sizes t1a, indexes 0 to 14. The date that goes with the loss carry-back request is a named
    // field, t1aDate, and is not counted here.
    static constexpr int kT1ACount = 15;
    // Counts amounts that do not come from the T1, so this number has no matching list there.
    static constexpr int kZeroCount = 12;
    // Bounds the amounts of the multiple-jurisdiction part. Its marker and text are the named
    // fields provPartMarker and provPartText and lie outside this count.
    static constexpr int kProvAmountCount = 90;
    // Bounds the whole-number half of the multiple-jurisdiction part; loops over provAmounts need
    // kProvAmountCount instead, since 90 would run far past the end of provInts.
    static constexpr int kProvIntCount = 8;

    // The Result page opens on the return's outcome.
    std::vector<const char *> pageLeadFields() const override;
    // Heading that belongs to the fields returned by pageLeadFields; the two overrides describe
    // the same block of the page and should be changed together.
    QString pageLeadTitle() const override;

    // One class serves several form types, told apart by the number given here; without an
    // argument the object is type 93. The constructor is explicit so that a bare integer cannot
    // turn silently into a form.
    explicit TaxData_T1KSNew(qint16 type = 93);
    // Turns the macro list into members, so a field added to the list needs no second declaration.
    // The arrays below are not in the list: code that walks the macro does not reach them and has
    // to name them itself.
    FT_DECLARE(TAXDATA_T1KSNEW_FIELDS)

    CFloatField credits[kCreditCount];   // the T1's credit lines, first credit to minimum-tax carryover
    // Not part of credits: an index into GetCreditLines has no counterpart here.
    CFloatField further[kFurtherCount];
    // Amounts are addressed by position, so inserting one in the middle changes what the later
    // indexes mean to any code that reads them.
    CFloatField sch2[kSch2Count];
    // A separate array rather than list entries; the capital gain that enters income is the named
    // field taxableCapitalGains.
    CFloatField sch3[kSch3Count];
    // Split from sch7Ints by field type, since an array of CFloatField cannot hold whole-number
    // fields. Resetting or copying this part means going through both arrays.
    CFloatField sch7[kSch7Count];
    // The same index in sch7 and sch7Ints does not refer to a matching pair; the arrays even
    // differ in length, seven against two.
    CIntField sch7Ints[kSch7IntCount];
    CFloatField sch9[kSch9Count];
    CFloatField sch11[kSch11Count];      // first: federal unused tuition to carry forward
    // Goes with t1aDate in the list above, so the amounts and the date should be filled and
    // emptied together.
    CFloatField t1a[kT1ACount];
    CFloatField zeroed[kZeroCount];      // amounts the summary update sets to 0
    // Has the same split by type as sch7: amounts here, whole numbers in provInts. A change to how
    // this part is filled has to cover both arrays and the two named provPart fields.
    CFloatField provAmounts[kProvAmountCount]; // the multiple-jurisdiction part
    CIntField provInts[kProvIntCount];

    // Empties every figure taken from the T1, keeping the password and the
    // two own-entry flags.
    void resetT1Part();
    // The summary's own figures from what was copied in: refund or balance
    // owing, the no-balance flag, the average rate.
    void Calculate01();
    // Works from the copies already held by this object and fetches nothing from the T1. Figures
    // changed in the T1 therefore show up here after they have been copied in again and this has
    // run.
    void Calculate() override { Calculate01(); }
    // Hands the name back through the out parameter rather than a return value, as the other forms
    // do; it is not const, so a const summary cannot be asked for it.
    void GetDisplayName(CString &out) override;
    // Replaces the generic sample values of the base form where this form needs its own.
    void FillTestValues() override;
};
