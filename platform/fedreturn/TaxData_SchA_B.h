#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCHA_B_FIELDS(FIELD, SECTION) \
    SECTION("Schedule A: statement of world income") \
    FIELD(Amt, netIncome, "23600", "Net income reported in Canada", FD_Signed) \
    FIELD(Amt, partXIIIIncome, "", "Canadian-source income taxed at source under Part XIII, not on the return (NR4 slips)", FD_Calculated) \
    FIELD(Amt, treatyExemptIncome, "", "Canadian-source income exempt under a tax treaty, not on the return", FD_None) \
    FIELD(Amt, otherCanadianIncome, "", "Other Canadian-source income not reported on the return", FD_None) \
    FIELD(Amt, foreignEmployment, "", "Employment income earned outside Canada", FD_None) \
    FIELD(Amt, foreignPension, "", "Pension income from outside Canada", FD_None) \
    FIELD(Amt, foreignBusiness, "", "Business income from outside Canada", FD_Signed) \
    FIELD(Amt, foreignInvestment, "", "Investment income from outside Canada", FD_None) \
    FIELD(Amt, foreignOther, "", "Other income from outside Canada", FD_None) \
    FIELD(Amt, foreignDeductions, "", "Deductions against income from outside Canada", FD_None) \
    FIELD(Amt, foreignIncome, "", "Net income from outside Canada", FD_Calculated) \
    FIELD(Amt, worldNetIncome, "", "Net world income", FD_Calculated) \
    FIELD(Amt, canadianShare, "", "Canadian share of net world income (%)", FD_Calculated | FD_Percent) \
    SECTION("Schedule B: allowable amount of non-refundable tax credits") \
    FIELD(Amt, tuitionCredits, "32300", "Tuition, education and textbook amounts (own claim)", FD_None) \
    FIELD(Amt, donationCredit, "34900", "Donations and gifts credit", FD_None) \
    FIELD(Amt, totalCredits, "35000", "Total federal non-refundable tax credits", FD_None) \
    FIELD(Amt, sevenCredits, "", "CPP/QPP, EI, disability and student loan interest amounts (lines 30800, 31000, 31200, 31217, 31600, 31900)", FD_None) \
    FIELD(Amt, schCResult, "", "Income eligible for the section 217 election (Schedule C)", FD_None) \
    FIELD(Amt, linesNotWith217, "", "Lines 31220, 31240, 31270, 31300 and 31900 (not allowed with the section 217 election below 90%)", FD_Calculated | FD_NotStored) \
    FIELD(Int, rate90, "", "At least 90% of net world income is reported in Canada", FD_Calculated) \
    FIELD(Amt, creditsUnderRate90, "", "Credits allowed below 90%", FD_Calculated) \
    FIELD(Amt, allowedCredits, "", "Allowable non-refundable tax credits", FD_Calculated)

// Schedule A/B (non-resident) (type 167).
class TaxData_SchA_B : public CTaxData_Form
{
    Q_OBJECT
public:
    // A record stored before the three lines of Canadian-source income not
    // on the return held 18 fields.
    static constexpr int kFieldsBeforeCanadianLines = 18;

    TaxData_SchA_B();
    FT_DECLARE(TAXDATA_SCHA_B_FIELDS)

    // The 90% test of Income Tax Act s. 118.94 (Schedules A and B): a
    // non-resident keeps every credit of ss. 118 to 118.91 only when the net
    // income reported in Canada is at least 90% of net world income (to the
    // cent; no world income counts as passing). The one place of the rule.
    static bool passesWorldIncomeTest(double reportedNetIncome, double worldNetIncome);
    // Schedule B below 90%: 15% of lines 30800, 31000, 31200, 31217, 31600,
    // 31900 (lineAmounts) and 32300 (tuition), plus the donations credit of
    // line 34900. A section 217 elector (some eligible income) instead gets
    // the lesser of 15% of that income and line 35000 less 15% of the lines
    // that election does not allow (linesNotWith217). Never above line 35000.
    static double creditsBelow90(double lineAmounts, double tuition, double donationCredit, double totalCredits,
                                 double section217Income, double linesNotWith217);

    // Canadian-source income not on the return plus the net income from
    // outside Canada: what net world income adds to the net income of the T1.
    double incomeNotOnReturn() const;
    void CalculateSchA();
    void CalculateSchB();
    bool isF350MaybeRate90() const { return rate90 != 0; }
    double GetF350CaculatedUnderRate90() const { return creditsUnderRate90; }
    void Calculate() override { CalculateSchA(); CalculateSchB(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;

protected:
    std::vector<CBaseField *> earlierLayout(qint32 storedCount) override;
};
