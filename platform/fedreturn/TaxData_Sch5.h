/*
 * Declares the record behind the spouse and dependant amounts, with a field list that serves
 * twice: the class body expands it to declare the fields and the constructor to register them.
 * Marital status, day counts and net incomes are inputs here; Calculate reads them and writes the
 * fields marked FD_Calculated. A flag is set when it is not zero, and a zero day count means that
 * no figure was given.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Schedule 5's fields (the first int field is the spouse-claim flag).
#define TAXDATA_SCH5_FIELDS(FIELD, SECTION) \
    SECTION("Spouse or common-law partner") \
    FIELD(Int, spouseClaimFlag, "", "Claiming the spouse amount", FD_Choice(FC_Check)) \
    FIELD(Amt, spouseNetIncome, "", "Spouse's net income", FD_Signed) \
    FIELD(Int, spouseInfirm, "", "Spouse has an impairment", FD_Choice(FC_Check)) \
    SECTION("Eligible dependant") \
    FIELD(Int, eligibleDependantChoice, "", "Claiming an eligible dependant", FD_Choice(FC_Check)) \
    FIELD(Int, conditionBox, "", "Condition for the eligible dependant", FD_None) \
    FIELD(Str, dependantSin, "55295", "Eligible dependant's social insurance number", FD_None) \
    FIELD(Amt, dependantNetIncome, "", "Eligible dependant's net income", FD_Signed) \
    FIELD(Int, dependantInfirm, "", "Eligible dependant has an impairment", FD_Choice(FC_Check)) \
    FIELD(Int, eligibleDependantCount, "", "Eligible dependants", FD_Calculated) \
    SECTION("Canada caregiver amount") \
    FIELD(Amt, caregiverOtherEntered, "30450", "Canada caregiver amount for other infirm dependants", FD_None) \
    SECTION("From the T1") \
    FIELD(Int, daysMin, "", "Smaller of bankruptcy days and days in Canada", FD_None) \
    FIELD(Int, daysInCanada, "", "Days in Canada", FD_None) \
    FIELD(Int, bankruptDays, "", "Days in the bankruptcy period", FD_None) \
    FIELD(Int, daysInYear, "", "Days in the year", FD_None) \
    FIELD(Amt, t1Amount, "", "Claimant's net income", FD_Signed) \
    FIELD(Int, maritalChange, "", "Marital status changed", FD_Choice(FC_Check)) \
    FIELD(Amt, t1Copy, "", "T1 copy of this schedule's amount", FD_None) \
    FIELD(Int, hasSpouse, "", "Has a spouse", FD_Choice(FC_Check)) \
    FIELD(Int, canClaimSpouse, "", "Can claim the spouse", FD_Choice(FC_Check)) \
    FIELD(Amt, spouseNetForCredit, "", "Spouse's net income for the spouse amount", FD_Signed) \
    FIELD(Amt, t1Value, "", "T1 value", FD_None) \
    SECTION("Amounts") \
    FIELD(Amt, spouseAmount, "30300", "Spouse or common-law partner amount", FD_Calculated) \
    FIELD(Amt, eligibleDependantAmount, "30400", "Amount for an eligible dependant", FD_Calculated) \
    FIELD(Amt, caregiverAmount, "30425", "Canada caregiver amount for spouse or eligible dependant", FD_Calculated) \
    FIELD(Amt, caregiverOther, "", "Canada caregiver amount for other infirm dependants", FD_Calculated)

// Schedule 5, spouse and dependant amounts (type 6).
class TaxData_Sch5 : public CTaxData_Form
{
    Q_OBJECT
public:
    // Ties the record to form type 6 and registers the fields; the amounts are not computed until
    // Calculate runs.
    TaxData_Sch5();
    FT_DECLARE(TAXDATA_SCH5_FIELDS)

    // Spouse amount: the claimant's basic personal amount less the spouse's net income;
    // an eligible dependant likewise when there is no spouse; both prorated by
    // the days of the year the person claims for.
    void Calculate01();
    // Can be run again after an input changes, since the amounts are worked out afresh from the
    // inputs.
    void Calculate() override { Calculate01(); }
    // With keep set the record stays as imported; otherwise cvClearAmounts is applied to it.
    void AdjustImportedData(bool keep) override;
    // Sets up a claim for a spouse with 5,000 of net income over a full 366-day year, so the
    // dependant branch is not taken.
    void FillTestValues() override;
};
