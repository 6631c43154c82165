#pragma once
// The amounts a couple may report either way, as the user identifies them
// before the optimiser runs: per spouse the amount claimed now (shown only)
// and the shareable amount, plus the jointly held amounts.
#include "CFloatField.h"
#include "CWSBaseData.h"

class DataShareAmtDlg : public CWSBaseData
{
public:
    DataShareAmtDlg();

    // Shareable amounts are never negative, and a spouse cannot share more
    // donations than the spouse's Schedule 9 holds. 0.
    int Calculate() override;

    CFloatField fld_BankInterest_1_Claimed{0.0};
    CFloatField fld_BankInterest_1{0.0};
    CFloatField fld_BankInterest_2_Claimed{0.0};
    CFloatField fld_BankInterest_2{0.0};
    CFloatField fld_BankInterest_3{0.0};
    CFloatField fld_Donation_1_Claimed{0.0};
    CFloatField fld_Donation_1{0.0};
    CFloatField fld_Donation_2_Claimed{0.0};
    CFloatField fld_Donation_2{0.0};
    CFloatField fld_Donation_3{0.0};
    CFloatField fld_CapGain_1_Claimed{0.0};
    CFloatField fld_CapGain_1{0.0};
    CFloatField fld_CapGain_2_Claimed{0.0};
    CFloatField fld_CapGain_2{0.0};
    CFloatField fld_CapGain_3{0.0};
    CFloatField fld_Pension_1_Claimed{0.0};
    CFloatField fld_Pension_1{0.0};
    CFloatField fld_Pension_2_Claimed{0.0};
    CFloatField fld_Pension_2{0.0};
};
