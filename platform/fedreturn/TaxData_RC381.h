#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

class TaxData_T1New;

// Form RC381's fields: CPP and QPP contributions of a person with Quebec and
// other employment (the first int field is the CPT30 election month). The
// election part comes last, so that a record written before it still reads
// field by field.
#define TAXDATA_RC381_FIELDS(FIELD, SECTION) \
    SECTION("Employment") \
    FIELD(Int, electionMonth, "50372", "Month the CPT30 election started or was revoked", FD_None) \
    FIELD(Int, employmentFlag, "", "Has employment income", FD_None) \
    FIELD(Int, cppExempt, "", "CPP-exempt employment", FD_None) \
    FIELD(Int, qppExempt, "", "QPP-exempt employment", FD_None) \
    FIELD(Int, nonQppT4Count, "", "T4 slips without QPP", FD_None) \
    FIELD(Int, qppT4Count, "", "T4 slips with QPP", FD_None) \
    FIELD(Int, t4Kind, "", "Kind of T4 slips", FD_None) \
    FIELD(Amt, cppBaseAmount, "50329", "CPP pensionable earnings", FD_None) \
    FIELD(Amt, qppBaseAmount, "50339", "QPP pensionable earnings", FD_None) \
    FIELD(Amt, cppInput, "", "CPP earnings for the calculation", FD_None) \
    FIELD(Amt, qppInput, "", "QPP earnings for the calculation", FD_None) \
    FIELD(Amt, cppDeducted, "", "CPP contributions deducted (T4 box 16)", FD_None) \
    FIELD(Amt, cpp2Deducted, "", "CPP2 contributions deducted (T4 box 16A)", FD_None) \
    FIELD(Amt, qppDeducted, "", "QPP contributions deducted (T4 box 17)", FD_None) \
    FIELD(Amt, qpp2Deducted, "", "QPP2 contributions deducted (T4 box 17A)", FD_None) \
    FIELD(Int, cppMonths, "", "Months of CPP contributions", FD_None) \
    FIELD(Int, qppMonths, "", "Months of QPP contributions", FD_None) \
    FIELD(Int, ownMonths, "", "Months counted on this form", FD_Calculated) \
    FIELD(Int, age, "", "Age", FD_None) \
    FIELD(Int, deceased, "", "Deceased", FD_None) \
    FIELD(Int, cpt30Needed, "", "CPT30 answer needed", FD_None) \
    FIELD(Int, field372Allowed, "", "Line 50372 allowed", FD_None) \
    FIELD(Int, field374Allowed, "50374", "Line 50374 allowed", FD_None) \
    SECTION("Self-employment") \
    FIELD(Amt, selfEmploymentA, "", "Self-employment earnings", FD_None) \
    FIELD(Amt, selfEmploymentB, "", "Self-employment earnings (fishing part)", FD_None) \
    FIELD(Amt, cpt20Amount1, "", "Elected income (CPT20)", FD_None) \
    FIELD(Amt, cpt20Amount2, "", "Contributions elected (CPT20)", FD_None) \
    SECTION("Contributions") \
    FIELD(Amt, requiredTotal, "", "Required contributions on employment", FD_Calculated) \
    FIELD(Amt, requiredSecond, "", "Required second additional contributions", FD_Calculated) \
    FIELD(Amt, employmentCredit, "30800", "Base CPP and QPP contributions through employment", FD_Calculated) \
    FIELD(Amt, enhancedPart, "", "First enhanced contributions credited", FD_Calculated) \
    FIELD(Amt, secondPart, "", "Second additional contributions credited", FD_Calculated) \
    FIELD(Amt, enhancedDeduction, "22215", "Enhanced CPP and QPP contributions on employment", FD_Calculated) \
    FIELD(Amt, selfContribution, "42100", "Contributions payable on self-employment", FD_Calculated) \
    FIELD(Amt, selfCredit, "31000", "Base contributions on self-employment", FD_Calculated) \
    FIELD(Amt, selfDeduction, "22200", "Deduction for contributions on self-employment", FD_Calculated) \
    FIELD(Amt, overpayment, "44800", "CPP overpayment", FD_Calculated) \
    SECTION("Elections") \
    FIELD(Int, electionPart, "", "Electing to pay CPP on other earnings", FD_None) \
    FIELD(Int, electionChoice, "", "Election choice", FD_None) \
    FIELD(Amt, electionAmount, "", "Election amount", FD_None)

// RC381, CPP/QPP contributions (QPP case) (type 148).
class TaxData_RC381 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RC381();
    FT_DECLARE(TAXDATA_RC381_FIELDS)

    void mockCPPQPPMonthIfNeeded();
    // QPP on the Quebec earnings, then CPP on the other earnings within the
    // room the year's maximum leaves.
    void Calculate01();
    void getCPPRelatedAmounts(TaxData_T1New *t1) const;
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
