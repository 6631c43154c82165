/*
 * Works out the donations credit for one year and what is left to carry forward. Calculate01 caps
 * the ordinary gifts by net income, adds ecoCulturalGifts uncapped, then prices the claimed total;
 * AdjustImportedData turns the remainder into the next opening balance.
 */
#include "TaxData_Sch9.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch9::TaxData_Sch9() : CTaxData_Form(FROM_FORM, 9)
{
    FT_REGISTER(TAXDATA_SCH9_FIELDS);
}

double TaxData_Sch9::Calculate01()
{
    const double limited = std::max(0.0, slipDonations + slipDonations2 + charitableDonations + carryForward
                                             + sharedDonationAdjustment);
    const double eco = std::max(0.0, ecoCulturalGifts.value());
    totalGifts = P::cents(limited + eco);
    incomeLimit = P::cents(std::max(0.0, netIncome.value()) * (deceased != 0 ? 1.0 : P::kDonationIncomeLimitRate));
    // With 50,000 of ordinary gifts, 1,000 of ecoCulturalGifts and a limit of 45,000, allowable is
    // 46,000 and 5,000 stays unclaimed.
    double allowable = std::min(limited, incomeLimit.value()) + eco;
    if (giftsToClaim.isPresent())
        allowable = std::min(allowable, giftsToClaim.value());
    giftsClaimed = P::cents(allowable);
    unclaimedGifts = P::cents(std::max(0.0, totalGifts - giftsClaimed));
    donationCredit = P::donationCredit(giftsClaimed, taxableIncome);
    return donationCredit;
}

void TaxData_Sch9::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    deceased = 0;
    netIncome = 60000.0;
    taxableIncome = 60000.0;
    sharedDonationAdjustment = 0.0;
    giftsToClaim = 0.0;
}

void TaxData_Sch9::AdjustImportedData(bool keep)
{
    if (keep)
        return;
    // Copied before the clear, which runs over this same record.
    const double left = unclaimedGifts;
    cvClearAmounts(*this);
    carryForward = left;
}
