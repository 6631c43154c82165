#pragma once
#include "CTaxData_Form.h"
#include "FormFieldTable.h"

#define TAXDATA_SCHA_B_FIELDS(FIELD, SECTION) \
    SECTION("Schedule A: statement of world income") \
    FIELD(Amt, netIncome, "23600", "Net income reported in Canada", FD_Signed) \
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
    FIELD(Amt, tuitionCredits, "", "Tuition amounts", FD_None) \
    FIELD(Amt, donationCredit, "34900", "Donations and gifts credit", FD_None) \
    FIELD(Amt, totalCredits, "35000", "Total federal non-refundable tax credits", FD_None) \
    FIELD(Amt, sevenCredits, "", "CPP, EI, Canada employment, disability and student loan amounts", FD_None) \
    FIELD(Amt, schCResult, "", "Amount from Schedule C", FD_None) \
    FIELD(Int, rate90, "", "At least 90% of net world income is Canadian", FD_Calculated) \
    FIELD(Amt, creditsUnderRate90, "", "Credits allowed below 90%", FD_Calculated) \
    FIELD(Amt, allowedCredits, "", "Allowable non-refundable tax credits", FD_Calculated)

// Schedule A/B (non-resident) (type 167).
class TaxData_SchA_B : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_SchA_B();
    TAXDATA_SCHA_B_FIELDS(CV_DECLARE_FIELD, CV_DECLARE_SECTION)

    void CalculateSchA();
    // All credits when at least 90% of net world income is Canadian (or there
    // is no income outside Canada); otherwise CPP/EI, Canada employment,
    // disability, student loan interest and tuition at 15%, plus donations.
    void CalculateSchB();
    bool isF350MaybeRate90() const { return rate90 != 0; }
    double GetF350CaculatedUnderRate90() const { return creditsUnderRate90; }
    void Calculate() override { CalculateSchA(); CalculateSchB(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
