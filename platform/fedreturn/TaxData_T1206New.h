#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1206NEW_FIELDS(FIELD, SECTION) \
    SECTION("Split income") \
    FIELD(Amt, netIncome, "", "Net income", FD_Hidden) \
    FIELD(Amt, t1Amount1, "", "Dividends subject to the split-income tax", FD_Hidden) \
    FIELD(Amt, t1Amount2, "", "Other split income", FD_Hidden) \
    FIELD(Amt, tosiDividends, "68330", "Taxable dividends from private corporations", FD_None) \
    FIELD(Amt, tosiPartnership, "68340", "Partnership income subject to the tax", FD_None) \
    FIELD(Amt, tosiOther, "68360", "Other split income", FD_None) \
    FIELD(Amt, splitIncome, "68430", "Split income", FD_Calculated) \
    FIELD(Amt, adjustedNetIncome, "", "Net income without split income", FD_Calculated) \
    FIELD(Amt, secondSplitIncome, "", "Split income for the provincial tax", FD_Calculated) \
    SECTION("Federal tax") \
    FIELD(Amt, dividendCredit, "", "Federal dividend tax credit on split income", FD_None) \
    FIELD(Amt, foreignCredit, "", "Federal foreign tax credit on split income", FD_None) \
    FIELD(Amt, federalResult, "40424", "Federal tax on split income", FD_Calculated) \
    FIELD(Amt, adjustedAmount, "", "Net income with the split income adjustment", FD_Calculated)

// T1206, tax on split income (type 29).
class TaxData_T1206New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1206New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateTOSI();
    void CalculateFederal();
    double getSplitIncome() const { return splitIncome; }

    FT_DECLARE(TAXDATA_T1206NEW_FIELDS)
};
