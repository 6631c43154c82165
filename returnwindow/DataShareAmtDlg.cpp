#include "DataShareAmtDlg.h"
#include <algorithm>

DataShareAmtDlg::DataShareAmtDlg()
{
    addField(fld_BankInterest_1_Claimed, "fld_BankInterest_1_Claimed", "", "Bank interest claimed by the taxpayer");
    addField(fld_BankInterest_1, "fld_BankInterest_1", "", "Taxpayer's shareable bank interest");
    addField(fld_BankInterest_2_Claimed, "fld_BankInterest_2_Claimed", "", "Bank interest claimed by the spouse");
    addField(fld_BankInterest_2, "fld_BankInterest_2", "", "Spouse's shareable bank interest");
    addField(fld_BankInterest_3, "fld_BankInterest_3", "", "Jointly held bank interest");
    addField(fld_Donation_1_Claimed, "fld_Donation_1_Claimed", "", "Gifts claimed on the taxpayer's Schedule 9");
    addField(fld_Donation_1, "fld_Donation_1", "", "Taxpayer's shareable donations");
    addField(fld_Donation_2_Claimed, "fld_Donation_2_Claimed", "", "Gifts claimed on the spouse's Schedule 9");
    addField(fld_Donation_2, "fld_Donation_2", "", "Spouse's shareable donations");
    addField(fld_Donation_3, "fld_Donation_3", "", "Joint donations");
    addField(fld_CapGain_1_Claimed, "fld_CapGain_1_Claimed", "", "Capital gain claimed by the taxpayer");
    addField(fld_CapGain_1, "fld_CapGain_1", "", "Taxpayer's shareable capital gain");
    addField(fld_CapGain_2_Claimed, "fld_CapGain_2_Claimed", "", "Capital gain claimed by the spouse");
    addField(fld_CapGain_2, "fld_CapGain_2", "", "Spouse's shareable capital gain");
    addField(fld_CapGain_3, "fld_CapGain_3", "", "Jointly held capital gain");
    addField(fld_Pension_1_Claimed, "fld_Pension_1_Claimed", "", "Current T1032 election amount");
    addField(fld_Pension_1, "fld_Pension_1", "", "Eligible pension of the transferring spouse");
    addField(fld_Pension_2_Claimed, "fld_Pension_2_Claimed", "", "Current T1032 election amount");
    addField(fld_Pension_2, "fld_Pension_2", "", "Eligible pension of the transferring spouse");
}

int DataShareAmtDlg::Calculate()
{
    // A negative shareable amount would move income the wrong way.
    for (CFloatField *f : {&fld_BankInterest_1, &fld_BankInterest_2, &fld_BankInterest_3, &fld_Donation_1,
                           &fld_Donation_2, &fld_Donation_3, &fld_CapGain_1, &fld_CapGain_2, &fld_CapGain_3})
        if (f->value() < 0)
            *f = 0.0;
    if (fld_Donation_1 > fld_Donation_1_Claimed)
        fld_Donation_1 = fld_Donation_1_Claimed.value();
    if (fld_Donation_2 > fld_Donation_2_Claimed)
        fld_Donation_2 = fld_Donation_2_Claimed.value();
    return 0;
}
