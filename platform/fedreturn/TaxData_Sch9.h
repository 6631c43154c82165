#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// The gifts of property come last, so that a record written before them still
// reads field by field.
#define TAXDATA_SCH9_FIELDS(FIELD, SECTION) \
    SECTION("Donations and gifts") \
    FIELD(Amt, slipDonations, "", "Donations on slips (T4 box 46, T4A box 46)", FD_None) \
    FIELD(Amt, slipDonations2, "", "Donations on slips (T4 amount H)", FD_None) \
    FIELD(Amt, charitableDonations, "", "Charitable donations entered", FD_None) \
    FIELD(Amt, ecoCulturalGifts, "34210", "Gifts of certified cultural or ecologically sensitive property", FD_None) \
    FIELD(Amt, carryForward, "", "Unclaimed donations from the previous five years", FD_None) \
    FIELD(Amt, sharedDonationAdjustment, "", "Donations shared with the spouse", FD_None) \
    FIELD(Amt, giftsToClaim, "", "Amount you choose to claim", FD_None) \
    SECTION("From the T1") \
    FIELD(Amt, netIncome, "23600", "Net income", FD_None) \
    FIELD(Int, deceased, "", "Deceased in 2024", FD_None) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_None) \
    SECTION("Credit") \
    FIELD(Amt, totalGifts, "", "Total donations and gifts", FD_Calculated) \
    FIELD(Amt, incomeLimit, "", "Limit: 75% of net income", FD_Calculated) \
    FIELD(Amt, giftsClaimed, "34000", "Allowable charitable donations claimed", FD_Calculated) \
    FIELD(Amt, unclaimedGifts, "", "Donations left to carry forward", FD_Calculated) \
    FIELD(Amt, donationCredit, "34900", "Donations and gifts credit", FD_Calculated) \
    SECTION("Gifts of property") \
    FIELD(Amt, depreciableGifts, "33700", "Eligible amount of gifts of depreciable property", FD_None) \
    FIELD(Amt, capitalGifts, "33900", "Eligible amount of gifts of capital property", FD_None)

// Schedule 9, donations and gifts (type 9).
class TaxData_Sch9 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch9();
    FT_DECLARE(TAXDATA_SCH9_FIELDS)

    // 15% on the first 200 claimed, 29% on the rest (33% on the part paid out
    // of income above 246,752); claims limited to 75% of net income (all of it
    // in the year of death). Returns the credit.
    double Calculate01();
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
