/*
 * Declares the CPP schedule: inputs from slips, self-employment and elections, and the
 * contributions, credits and deductions derived from them. Calculate settles the number of months,
 * obtains the required contributions and then measures the deducted ones against them. Handing the
 * results to the T1 is a separate step, getCPPRelatedAmounts, which does not run the calculation
 * and so has to follow it. A value of ownMonths above zero is used as it stands instead of being
 * derived from the slip months.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// A forward declaration is enough because this header just takes a pointer to the T1.
class TaxData_T1New;

// Schedule 8's fields (the first int field is the CPT30 election month).
#define TAXDATA_SCH8_14_FIELDS(FIELD, SECTION) \
    SECTION("Employment") \
    FIELD(Int, electionMonth, "50372", "Month the CPT30 election started or was revoked", FD_None) \
    FIELD(Int, employmentFlag, "", "Has employment income", FD_None) \
    FIELD(Int, cppExempt, "", "CPP-exempt employment (T4 box 28)", FD_None) \
    FIELD(Int, nonQppT4Count, "", "T4 slips without QPP", FD_None) \
    FIELD(Int, qppT4Count, "", "T4 slips with QPP", FD_None) \
    FIELD(Int, t4Kind, "", "Kind of T4 slips", FD_None) \
    FIELD(Amt, pensionableEarnings, "50339", "Pensionable earnings (T4 box 26, or box 14)", FD_None) \
    FIELD(Amt, cppInput, "", "Pensionable earnings for the calculation", FD_None) \
    FIELD(Amt, contributionsDeducted, "50340", "CPP contributions deducted (T4 box 16)", FD_None) \
    FIELD(Amt, cpp2Deducted, "50341", "Second additional CPP contributions deducted (T4 box 16A)", FD_None) \
    FIELD(Int, cppMonths, "", "Months of CPP contributions from the slips", FD_None) \
    FIELD(Int, qppMonths, "", "Months of QPP contributions from the slips", FD_None) \
    FIELD(Int, ownMonths, "", "Months counted on this schedule", FD_Calculated) \
    FIELD(Int, age, "", "Age", FD_None) \
    FIELD(Int, deceased, "", "Deceased", FD_None) \
    FIELD(Int, cpt30Needed, "", "CPT30 answer needed", FD_None) \
    FIELD(Int, field372Allowed, "", "Line 50372 allowed", FD_None) \
    FIELD(Int, field374Allowed, "50374", "Line 50374 allowed", FD_None) \
    FIELD(Int, workingBeneficiary, "", "Working beneficiary", FD_None) \
    FIELD(Int, beneficiaryMonths, "", "Months after the pension started", FD_None) \
    FIELD(Int, slipMonths2, "", "Second months figure from the slips", FD_None) \
    FIELD(Amt, t4EmploymentTotal, "", "T4 employment income", FD_None) \
    FIELD(Amt, bill51AmountK, "", "Amount K", FD_None) \
    SECTION("Self-employment and elections") \
    FIELD(Amt, selfEmploymentA, "", "Self-employment earnings", FD_None) \
    FIELD(Amt, selfEmploymentB, "", "Self-employment earnings (fishing part)", FD_None) \
    FIELD(Amt, cpt20Amount1, "", "Elected income (CPT20)", FD_None) \
    FIELD(Amt, cpt20Amount2, "", "Contributions elected (CPT20)", FD_None) \
    FIELD(Int, electionPart, "", "Electing to pay CPP on other earnings", FD_None) \
    FIELD(Int, electionChoice, "", "Election choice", FD_None) \
    FIELD(Amt, electionAmount, "", "Election amount", FD_None) \
    SECTION("Contributions") \
    FIELD(Amt, requiredBase, "", "Required base contributions", FD_Calculated) \
    FIELD(Amt, requiredEnhanced, "", "Required first enhanced contributions", FD_Calculated) \
    FIELD(Amt, requiredTotal, "", "Required contributions on employment", FD_Calculated) \
    FIELD(Amt, requiredSecond, "", "Required second additional contributions", FD_Calculated) \
    FIELD(Amt, employmentCredit, "30800", "Base CPP contributions through employment", FD_Calculated) \
    FIELD(Amt, enhancedDeduction, "22215", "Enhanced CPP contributions on employment", FD_Calculated) \
    FIELD(Amt, enhancedPart, "", "First enhanced contributions credited", FD_Calculated) \
    FIELD(Amt, secondPart, "", "Second additional contributions credited", FD_Calculated) \
    FIELD(Amt, selfContribution, "42100", "CPP contributions payable on self-employment", FD_Calculated) \
    FIELD(Amt, selfCredit, "31000", "Base CPP contributions on self-employment", FD_Calculated) \
    FIELD(Amt, selfDeduction, "22200", "Deduction for CPP on self-employment", FD_Calculated) \
    FIELD(Amt, overpayment, "44800", "CPP overpayment", FD_Calculated)

// Schedule 8, CPP contributions (type 150).
class TaxData_Sch8_14 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8_14();
    // The list is expanded here to declare the fields and in the constructor to register them, so
    // a new field belongs in the list and not in the class body.
    FT_DECLARE(TAXDATA_SCH8_14_FIELDS)

    // Takes 12 months (less the months a working beneficiary had no pension)
    // when the slips gave none.
    void mockCPPQPPMonthIfNeeded();
    // Employment earnings come from pensionableEarnings, or from cppInput when that is absent, and
    // count as 0 for exempt employment. Elected income is added to self-employment earnings while
    // electionPart is set. The ordinary and second additional contributions are capped separately,
    // so too much of one does not make up for too little of the other.
    void Calculate01();
    // Writes the six CPP amounts of the T1 (credits and deductions on
    // employment and self-employment income) and the self-employment payable.
    void getCPPRelatedAmounts(TaxData_T1New *t1) const;
    void Calculate() override { Calculate01(); }
    // With keep set the record stays untouched, ownMonths included; otherwise cvClearAmounts is
    // applied to it.
    void AdjustImportedData(bool keep) override;
    // Sets an employee with 52,000 of earnings over 12 months and no self-employment, election or
    // second contributions.
    void FillTestValues() override;
};
