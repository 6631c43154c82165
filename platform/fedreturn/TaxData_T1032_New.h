#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1032_NEW_FIELDS(FIELD, SECTION) \
    SECTION("Election") \
    FIELD(Int, role, "", "Role", FD_Choice(FC_PensionRole)) \
    FIELD(Int, electionFlag, "", "The spouses elect to split pension income", FD_None) \
    FIELD(Str, electionText, "", "Note on the election", FD_None) \
    SECTION("Pensioner") \
    FIELD(Str, pensionerLastName, "", "Pensioner last name", FD_None) \
    FIELD(Str, pensionerFirstName, "", "Pensioner first name", FD_None) \
    FIELD(Str, pensionerSin, "", "Pensioner social insurance number", FD_None) \
    FIELD(Int, pensionerAge, "", "Pensioner age", FD_None) \
    FIELD(Str, pensionerAddress, "", "Pensioner address", FD_None) \
    FIELD(Str, pensionerText, "", "Pensioner further text", FD_None) \
    SECTION("Spouse") \
    FIELD(Str, spouseLastName, "", "Spouse last name", FD_None) \
    FIELD(Str, spouseFirstName, "", "Spouse first name", FD_None) \
    FIELD(Str, spouseSin, "", "Spouse social insurance number", FD_None) \
    FIELD(Int, spouseAge, "", "Spouse age", FD_None) \
    SECTION("Pension income") \
    FIELD(Amt, eligiblePension, "", "Eligible pension income of the pensioner", FD_None) \
    FIELD(Amt, pensionAmount2, "", "Further pension amount of the pensioner", FD_None) \
    FIELD(Amt, receiverOwnPension, "", "Receiving spouse's own eligible pension income", FD_None) \
    FIELD(Amt, electionAmount, "", "Amount elected to split", FD_None) \
    FIELD(Amt, maxSplit, "", "Maximum split (half of the eligible pension)", FD_Calculated) \
    FIELD(Amt, splitAmount, "21000", "Split-pension amount", FD_Calculated) \
    FIELD(Amt, eligiblePensionPensioner, "", "Eligible pension income of the pensioner after the split", FD_Calculated) \
    FIELD(Amt, eligiblePensionReceiver, "", "Eligible pension income of the receiver after the split", FD_Calculated) \
    SECTION("Tax deducted") \
    FIELD(Amt, taxDeducted, "", "Tax deducted from the split pension", FD_None) \
    FIELD(Amt, taxDeductedRole0, "", "Tax deducted kept by the pensioner", FD_Calculated) \
    FIELD(Amt, taxDeductedRole1, "", "Tax deducted passed to the receiver", FD_Calculated) \
    FIELD(Amt, transferredTax, "", "Tax transferred", FD_Calculated) \
    FIELD(Amt, tax5344, "", "Pension tax figure", FD_Calculated) \
    SECTION("Amounts reported by the pensioner") \
    FIELD(Amt, pensionAt13000, "68026", "Eligible pension income included at line 13000", FD_None) \
    FIELD(Amt, amountBeside68026, "", "Amount beside line 68026", FD_None) \
    FIELD(Amt, pensionTaxDeducted, "68040", "Income tax deducted from the pension income", FD_None) \
    FIELD(Amt, pensionTaxAllocated, "68050", "Income tax deducted allocated to the receiving spouse", FD_None)

// T1032, joint election to split pension income (type 118). Role 0: this
// person is the pensioner who transfers; role 1: the spouse who receives.
class TaxData_T1032_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1032_New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateMaxSplitInc();
    void CalculatePensionInc();
    void CalculateIncomeTax();
    void CalculateIncomeTaxAfterAdjustment();
    double getF5344() const { return tax5344; }
    double getSplitAmount() const { return splitAmount; }

    FT_DECLARE(TAXDATA_T1032_NEW_FIELDS)
};
