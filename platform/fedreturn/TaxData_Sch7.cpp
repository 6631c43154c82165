/*
 * Works out the RRSP deduction in steps that feed one another: the deduction limit, the
 * contributions on hand, what can be deducted and what carries forward. Calculate01 refreshes the
 * limit itself before using it. AdjustImportedData turns last year's closing balances into this
 * year's opening ones.
 */
#include "TaxData_Sch7.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch7::TaxData_Sch7() : CTaxData_Form(FROM_FORM, 7)
{
    FT_REGISTER(TAXDATA_SCH7_FIELDS);
}

double TaxData_Sch7::CalculateDeductionLimit()
{
    if (limitFromNoa != 0) {
        deductionLimit = P::cents(std::max(0.0, deductionLimitNoa.value()));
    } else {
        // Earned income of 60,000 gives 10,800 at 18%, below the 31,560 ceiling; with a pension
        // adjustment of 1,200 and nothing else the limit is 9,600.
        const double fresh = std::min(std::max(0.0, earnedIncomePrevYear.value()) * P::kRrspEarnedIncomeRate,
                                      P::kRrspDollarLimit);
        deductionLimit = P::cents(std::max(0.0, unusedRoomPrevYear + fresh - pensionAdjustmentPrevYear - pastServicePA
                                                   + pensionAdjustmentReversal));
    }
    return deductionLimit;
}

double TaxData_Sch7::Calculate01()
{
    CalculateDeductionLimit();
    // Receipts gathered from the slips stand for the contributions when none are entered.
    double contributions = ownPlanPrior + ownPlanCurrent + spousalPlanPrior + spousalPlanCurrent + prppEmployee;
    if (!isPresent(contributions))
        contributions = rrspContribution;
    // Contributions planned or entered in the wizard come on top.
    contributions += contributionAmount + contributionAmount2;
    totalContributions = P::cents(std::max(0.0, unusedContributions + contributions + transfers));
    availableForDeduction = P::cents(std::max(0.0, totalContributions - hbpRepayment - llpRepayment));
    // Transfers are allowed on top of the limit and use no room, which is why unusedRoomNext takes
    // them out of the deduction again: with a limit of 9,600 and transfers of 2,000, deducting
    // 11,600 leaves room of 0.
    maxDeduction = P::cents(std::min(availableForDeduction.value(), deductionLimit + std::max(0.0, transfers.value())));
    double claim = maxDeduction;
    // A chosen claim can lower the deduction but not raise it above the maximum.
    if (deductionToClaim.isPresent())
        claim = std::min(claim, deductionToClaim.value());
    deduction = P::cents(claim);
    unusedCarryForward = P::cents(std::max(0.0, availableForDeduction - deduction));
    unusedRoomNext = P::cents(std::max(0.0, deductionLimit - (deduction - std::max(0.0, transfers.value()))));
    overContributed = (availableForDeduction - deductionLimit) > P::kRrspOverContributionAllowance + kPresentAmount ? 1 : 0;
    return deduction;
}

void TaxData_Sch7::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    limitFromNoa = 0;
    deductionToClaim = 0.0;
    earnedIncomePrevYear = 60000.0;
    pensionAdjustmentPrevYear = 1200.0;
}

// Last year's unused room and unused contributions open this year's schedule.
void TaxData_Sch7::AdjustImportedData(bool keep)
{
    if (keep)
        return;
    // Both balances are read before the clear and written back under their opening names after it;
    // clearing first would lose them.
    const double room = unusedRoomNext;
    const double unused = unusedCarryForward;
    cvClearAmounts(*this);
    unusedRoomPrevYear = room;
    unusedContributions = unused;
    limitFromNoa = 0;
}
