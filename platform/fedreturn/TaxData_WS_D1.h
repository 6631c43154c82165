/*
 * Describes the worksheet behind the dividend, interest, carrying charge and social benefit lines
 * of the return. Entered amounts go in through the fields, Calculate runs the three steps, and the
 * getters hand out the stored results. The getters calculate nothing themselves, so a changed
 * input shows only after the matching step has run again.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Dividends come in two forms that must not be mixed: actual amounts, which are still to be
// grossed up, and taxable amounts from slips, which already are. Net income is flagged as signed
// because it can be negative, in which case no repayment arises from it alone.
// worldIncomeBeyondReturn is flagged as not stored, so do not count on finding it in a saved
// record.
#define TAXDATA_WS_D1_FIELDS(FIELD, SECTION) \
    SECTION("Dividends") \
    FIELD(Amt, eligibleActual, "", "Actual amount of eligible dividends", FD_None) \
    FIELD(Amt, otherActual, "", "Actual amount of other than eligible dividends", FD_None) \
    FIELD(Amt, t3EligibleTaxable, "", "Taxable eligible dividends (T3 box 50)", FD_None) \
    FIELD(Amt, t3OtherTaxable, "", "Taxable other dividends (T3 box 32)", FD_None) \
    FIELD(Amt, t5EligibleTaxable, "", "Taxable eligible dividends (T5 box 25)", FD_None) \
    FIELD(Amt, t5OtherTaxable, "", "Taxable other dividends (T5 box 11)", FD_None) \
    FIELD(Amt, otherSlipDividends, "", "Taxable dividends from other slips", FD_None) \
    FIELD(Amt, optionAmount, "", "Security options amount", FD_None) \
    FIELD(Amt, eligibleTaxable, "", "Taxable amount of eligible dividends", FD_Calculated) \
    FIELD(Amt, totalTaxable, "12000", "Taxable amount of dividends", FD_Calculated) \
    SECTION("Interest and carrying charges") \
    FIELD(Amt, interestTotal, "", "Interest from slips and other sources", FD_None) \
    FIELD(Amt, carryingChargesEntered, "", "Carrying charges entered", FD_None) \
    FIELD(Amt, interestIncome, "12100", "Interest and other investment income", FD_Calculated) \
    FIELD(Amt, carryingCharges, "22100", "Carrying charges", FD_Calculated) \
    SECTION("Social benefits repayment") \
    FIELD(Amt, netIncomeBefore23500, "23400", "Net income before adjustments", FD_Signed) \
    FIELD(Amt, worldIncomeBeyondReturn, "", "Net world income not on the return (non-resident, Schedule A)", FD_Calculated | FD_NotStored) \
    FIELD(Amt, oasPension, "11300", "Old age security pension", FD_None) \
    FIELD(Amt, netFederalSupplements, "14600", "Net federal supplements", FD_None) \
    FIELD(Amt, eiBenefits, "11900", "Employment insurance benefits", FD_None) \
    FIELD(Int, eiRepaymentExempt, "", "EI benefits not subject to repayment", FD_None) \
    FIELD(Amt, uccbIncome, "11700", "UCCB", FD_None) \
    FIELD(Amt, rdspIncome, "12500", "RDSP income", FD_None) \
    FIELD(Amt, uccbRepayment, "21300", "UCCB repayment", FD_None) \
    FIELD(Amt, splitIncome, "", "Split income", FD_None) \
    FIELD(Amt, spouseNetIncome, "", "Spouse's net income", FD_Signed) \
    FIELD(Amt, spouseSplitIncome, "", "Spouse's split income", FD_None) \
    FIELD(Amt, oasAdvance, "", "OAS recovery tax withheld", FD_None) \
    FIELD(Amt, otherRepaymentInput, "", "Further amount", FD_None) \
    FIELD(Amt, eiRepayment, "", "EI benefits repayment", FD_Calculated) \
    FIELD(Amt, oasRecovery, "", "OAS pension recovery", FD_Calculated) \
    FIELD(Amt, f23500, "23500", "Social benefits repayment", FD_Calculated) \
    SECTION("Security options donated") \
    FIELD(Amt, donatedOptions, "", "Security options benefits on shares donated", FD_None) \
    FIELD(Amt, f24901, "24901", "Security options deduction for donated shares", FD_Calculated)

// federal worksheet (the wizard's "Schedule 4": dividends and interest) (type 210).
class TaxData_WS_D1 : public CTaxData_Form
{
    Q_OBJECT
public:
    // Only registers the field list; it runs no calculation.
    TaxData_WS_D1();
    FT_DECLARE(TAXDATA_WS_D1_FIELDS)

    void resetDivDetailsAmounts();
    // Gross-up: eligible 38%, other 15%; interest and carrying charges.
    void Calculate01();
    // The eligible part alone, which is also contained in getF12000, so the two must not be added.
    // Actual dividends of 1,000 of each kind give 1,380 here and 2,530 there.
    double getF12010() const { return eligibleTaxable; }
    double getF12000() const { return totalTaxable; }
    // May be negative, since the interest total is only rounded; the carrying charges below are
    // floored at zero.
    double getInterest() const { return interestIncome; }
    double getCarryingCharges() const { return carryingCharges; }
    // EI repayment (30% of the lesser of the benefits and net income above
    // 79,000), then OAS recovery (15% above 90,997; a non-resident's income
    // for it includes the net world income not on the return).
    void CalculateF23500();
    // The sum of both repayments. With net income of 85,000 and EI benefits of 10,000, the excess
    // of 6,000 is the smaller amount and 1,800 is repaid; less that repayment, the income is under
    // the OAS threshold and nothing is recovered.
    double getF23500() const { return f23500; }
    // Half of the benefits on donated shares, with negative entries counted as zero: 5,000 gives
    // 2,500.
    void CalculateF24901();
    // The three steps write separate results and none reads what another has stored, so one can be
    // run alone when only its inputs have changed.
    void Calculate() override { Calculate01(); CalculateF23500(); CalculateF24901(); }
    // With keep true the worksheet is left as it is; otherwise it is handed to cvClearAmounts.
    void AdjustImportedData(bool keep) override;
    // Does not calculate by itself, so call Calculate afterwards if the results are needed.
    void FillTestValues() override;
};
