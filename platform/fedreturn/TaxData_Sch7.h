/*
 * Declares the RRSP schedule's inputs, limits and results as one field list, and the methods that
 * fill them in. The limit comes either from the notice of assessment or from last year's figures,
 * with limitFromNoa choosing between them. Contributions less repayments are then deducted up to
 * the limit plus transfers, and what is left over goes to two separate carry-forwards, which
 * AdjustImportedData moves into the next year.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Contributions not deducted and room not used are different balances: contributions of 5,000
// against a limit of 9,600, with no transfers or repayments and 3,000 claimed, leave 2,000 to
// deduct later and 6,600 of room.
#define TAXDATA_SCH7_FIELDS(FIELD, SECTION) \
    SECTION("RRSP deduction limit") \
    FIELD(Int, limitFromNoa, "", "Use the deduction limit on the notice of assessment", FD_None) \
    FIELD(Amt, deductionLimitNoa, "", "2024 RRSP deduction limit (notice of assessment)", FD_None) \
    FIELD(Amt, unusedRoomPrevYear, "", "Unused RRSP deduction room at the end of 2023", FD_None) \
    FIELD(Amt, earnedIncomePrevYear, "", "2023 earned income", FD_None) \
    FIELD(Amt, pensionAdjustmentPrevYear, "", "2023 pension adjustment", FD_None) \
    FIELD(Amt, pastServicePA, "", "2024 net past service pension adjustment", FD_None) \
    FIELD(Amt, pensionAdjustmentReversal, "", "2024 pension adjustment reversal", FD_None) \
    FIELD(Amt, deductionLimit, "", "2024 RRSP deduction limit", FD_Calculated) \
    SECTION("Contributions") \
    FIELD(Amt, unusedContributions, "", "Unused RRSP, PRPP and SPP contributions from previous years", FD_None) \
    FIELD(Amt, ownPlanPrior, "", "Contributions to your RRSP, March 2 to December 31, 2024", FD_None) \
    FIELD(Amt, ownPlanCurrent, "", "Contributions to your RRSP, January 1 to March 3, 2025", FD_None) \
    FIELD(Amt, spousalPlanPrior, "", "Contributions to a spousal RRSP, March 2 to December 31, 2024", FD_None) \
    FIELD(Amt, spousalPlanCurrent, "", "Contributions to a spousal RRSP, January 1 to March 3, 2025", FD_None) \
    FIELD(Amt, rrspContribution, "", "RRSP contributions from receipts", FD_None) \
    FIELD(Amt, contributionAmount, "", "Further contribution planned", FD_None) \
    FIELD(Amt, contributionAmount2, "", "Further contribution", FD_None) \
    FIELD(Amt, prppEmployee, "", "PRPP employee contributions", FD_None) \
    FIELD(Amt, prppExemptIncome, "", "PRPP contributions from exempt income", FD_None) \
    FIELD(Amt, t4rspBox27, "", "T4RSP box 27", FD_None) \
    FIELD(Amt, t4rspBox25, "", "T4RSP box 25", FD_None) \
    FIELD(Amt, hbpRepayment, "24600", "Repayment under the Home Buyers' Plan", FD_None) \
    FIELD(Amt, llpRepayment, "24620", "Repayment under the Lifelong Learning Plan", FD_None) \
    FIELD(Amt, transfers, "24640", "Transfers", FD_None) \
    FIELD(Amt, deductionToClaim, "", "RRSP deduction you want to claim", FD_None) \
    FIELD(Int, wizardValue, "", "Contributions entered in the wizard", FD_None) \
    SECTION("Deduction") \
    FIELD(Amt, totalContributions, "", "Total contributions available", FD_Calculated) \
    FIELD(Amt, availableForDeduction, "", "Contributions available to deduct", FD_Calculated) \
    FIELD(Amt, maxDeduction, "", "Maximum deduction", FD_Calculated) \
    FIELD(Amt, deduction, "20800", "RRSP and PRPP deduction", FD_Calculated) \
    FIELD(Amt, unusedCarryForward, "", "Unused contributions carried forward", FD_Calculated) \
    FIELD(Amt, unusedRoomNext, "", "Unused deduction room carried forward", FD_Calculated) \
    FIELD(Int, overContributed, "", "Contributions exceed the limit by more than 2,000", FD_Calculated)

// Schedule 7, RRSP/PRPP contributions, HBP/LLP (type 7).
class TaxData_Sch7 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch7();
    FT_DECLARE(TAXDATA_SCH7_FIELDS)

    // 2024 limit: unused room + min(18% of 2023 earned income, 31,560)
    // - 2023 pension adjustment - past service PA + PA reversal, not below 0;
    // or the limit of the notice of assessment when chosen.
    double CalculateDeductionLimit();
    // The RRSP deduction (line 20800).
    double Calculate01();
    // The returned deduction is dropped here; it stays available in the deduction field.
    void Calculate() override { Calculate01(); }
    // With keep set nothing changes. Otherwise limitFromNoa is also reset, so the new year's limit
    // is worked out from the carried room until a notice limit is chosen again.
    void AdjustImportedData(bool keep) override;
    // Leaves deductionToClaim at 0 and takes the limit from earned income of 60,000 and a pension
    // adjustment of 1,200 rather than from a notice.
    void FillTestValues() override;
};
