#pragma once
// Wizard record 4, medical expenses: the person's and the spouse's names and
// birth dates (shown only), one T1 answer and three T1 amounts (the third
// shown only), one amount kept at 0, the person's three medical amounts, the
// spouse's two amounts and three medical amounts, and per each of the 12
// dependants a name, the first 64-bit value, the first int and five amounts.
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define CWIZDATA_MEDEXP_FIELDS(FIELD, SECTION) \
    SECTION("You and your spouse") \
    FIELD(Str, selfFirstName, "", "Your first name", FD_Calculated) \
    FIELD(Str, selfLastName, "", "Your last name", FD_Calculated) \
    FIELD(Date, selfBirthDate, "", "Your date of birth", FD_Calculated) \
    FIELD(Str, spouseFirstName, "", "Spouse's first name", FD_Calculated) \
    FIELD(Str, spouseLastName, "", "Spouse's last name", FD_Calculated) \
    FIELD(Date, spouseBirthDate, "", "Spouse's date of birth", FD_Calculated) \
    SECTION("Claim") \
    FIELD(Int, t1Answer, "", "Month in which the 12-month period ends", FD_None) \
    FIELD(Amt, t1Amount1, "", "Medical expenses already reimbursed", FD_None) \
    FIELD(Amt, t1Amount2, "", "Medical expenses of other dependants (line 33199)", FD_None) \
    FIELD(Amt, t1Amount3, "", "Net income used for the threshold", FD_Calculated) \
    FIELD(Amt, zeroAmount, "", "Amount claimed by another person", FD_Calculated) \
    SECTION("Your expenses") \
    FIELD(Amt, selfMed1, "", "Prescriptions and pharmacy", FD_None) \
    FIELD(Amt, selfMed2, "", "Dental and vision care", FD_None) \
    FIELD(Amt, selfMed3, "", "Other medical expenses", FD_None) \
    SECTION("Your spouse's expenses") \
    FIELD(Amt, spouseAmt1, "", "Spouse's net income", FD_Signed) \
    FIELD(Amt, spouseAmt2, "", "Spouse's reimbursements", FD_None) \
    FIELD(Amt, spouseMed1, "", "Spouse: prescriptions and pharmacy", FD_None) \
    FIELD(Amt, spouseMed2, "", "Spouse: dental and vision care", FD_None) \
    FIELD(Amt, spouseMed3, "", "Spouse: other medical expenses", FD_None)

class CWizData_MedExp : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kCount = 12;
    static constexpr int kAmounts = 5;

    struct DepEntry
    {
        CStringField name;
        CStringField value1; // the dependant's first 64-bit value, as decimal digits
        CIntField int1;
        CFloatField med[kAmounts];
    };

    CWizData_MedExp();

    DepEntry &dependant(int i) { return m_deps[i]; }
    const DepEntry &dependant(int i) const { return m_deps[i]; }
    qint64 value64(int i) const;
    void setValue64(int i, qint64 v);

    void FillTestValues() override;

    FT_DECLARE(CWIZDATA_MEDEXP_FIELDS)

private:
    DepEntry m_deps[kCount];
};
