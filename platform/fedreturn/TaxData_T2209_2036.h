/*
 * Declares the foreign tax credit form, whose single field list feeds both the members here and
 * their registration in the constructor. The inputs are foreign income, foreign tax, net income
 * and a tax base. The results run from the deductible adjustment through the federal credit to the
 * figures for the province.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The limit is drawn from netIncome and taxBase, so these are the two to set when the credit
// should change. The first three provincial entries are calculated from the federal part, while
// provTaxBase is an input that the calculation leaves as it is.
#define TAXDATA_T2209_2036_FIELDS(FIELD, SECTION) \
    SECTION("Foreign income") \
    FIELD(Str, countryName, "", "Country", FD_None) \
    FIELD(Amt, foreignNonBusinessIncome, "43100", "Net foreign non-business income", FD_None) \
    FIELD(Amt, foreignTaxPaid, "43100", "Non-business income tax paid to a foreign country", FD_None) \
    FIELD(Amt, foreignAmount3, "", "Foreign business income", FD_None) \
    FIELD(Amt, foreignAmount4, "", "Business income tax paid", FD_None) \
    FIELD(Amt, t3Box25, "", "Foreign non-business income on T3 slips (box 25)", FD_Hidden) \
    FIELD(Amt, t3Box34, "", "Foreign tax on T3 slips (box 34)", FD_Hidden) \
    FIELD(Amt, amountB, "", "Foreign income on other slips", FD_Hidden) \
    FIELD(Amt, amountD, "", "Foreign tax on other slips", FD_Hidden) \
    FIELD(Amt, adjustmentAmount, "23200", "Foreign tax above 15% of property income (deductible)", FD_Calculated) \
    SECTION("Federal credit") \
    FIELD(Int, overrideIndicator, "", "Net income is typed in", FD_None) \
    FIELD(Amt, netIncome, "", "Net income for the credit", FD_None) \
    FIELD(Amt, netIncome2, "", "Net income for the credit (copy)", FD_Hidden) \
    FIELD(Amt, federalTax, "", "Basic federal tax", FD_Hidden) \
    FIELD(Amt, taxBase, "", "Tax base for the credit", FD_Hidden) \
    FIELD(Amt, grossBase, "", "Gross tax base", FD_Hidden) \
    FIELD(Amt, creditLimit, "", "Limit of the credit", FD_Calculated) \
    FIELD(Amt, federalCredit, "40500", "Federal foreign tax credit", FD_Calculated) \
    SECTION("Provincial part") \
    FIELD(Amt, provForeignIncome, "", "Foreign non-business income (provincial)", FD_Calculated) \
    FIELD(Amt, provTaxPaid, "", "Foreign tax paid (provincial)", FD_Calculated) \
    FIELD(Amt, provNetIncome, "", "Net income (provincial)", FD_Calculated) \
    FIELD(Amt, provTaxBase, "", "Provincial tax base", FD_Hidden)

// T2209, federal foreign tax credits, with its provincial part (T2036) (type 35; several per return).
class TaxData_T2209_2036 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2209_2036();

    // Gives the trimmed country name, which tells several of these forms in one return apart.
    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Takes the part of the non-business tax above 15 per cent of foreign property income.
    void Adjust15Percent();
    // Needs a current adjustmentAmount from Adjust15Percent. Net income of zero or less gives a
    // limit and a credit of 0, and the foreign tax then goes to the province whole. The return
    // value is always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T2209_2036_FIELDS)
};
