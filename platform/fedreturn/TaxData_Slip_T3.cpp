/*
 * Completes a trust slip and then works out the holder's share of its boxes. CalculateSlip first
 * fills in missing taxable dividends and credits, then passes the boxes through share(), so the
 * filled-in amounts are shared as well.
 */
#include "TaxData_Slip_T3.h"
#include "FieldTable.h"
#include "TaxParams2024.h"

TaxData_Slip_T3::TaxData_Slip_T3() : CSlipDataBase(9)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T3_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&trustName);
    setShareField(&sharePct);
    // A new slip starts at the full percentage until another share is entered.
    sharePct = 100.0;
}

void TaxData_Slip_T3::CalculateSlip()
{
    // Box 32 alone decides: when it is nonzero, boxes 32 and 39 both stay as entered. With a
    // gross-up of 0.15, 1,000 in box 23 would give 1,150.
    if (isPresent(box23) && !isNonZero(box32)) {
        box32 = box23 * (1.0 + TaxParams2024::kOtherGrossUp);
        box39 = box32 * TaxParams2024::kOtherCreditRate;
    }
    // Same rule for eligible dividends, with box 50 deciding for boxes 50 and 51.
    if (isPresent(box49) && !isNonZero(box50)) {
        box50 = box49 * (1.0 + TaxParams2024::kEligibleGrossUp);
        box51 = box50 * TaxParams2024::kEligibleCreditRate;
    }
    box21Share = share(box21);
    box22Share = share(box22);
    box23Share = share(box23);
    box24Share = share(box24);
    box25Share = share(box25);
    box26Share = share(box26);
    box30Share = share(box30);
    box31Share = share(box31);
    box32Share = share(box32);
    box33Share = share(box33);
    box34Share = share(box34);
    box35Share = share(box35);
    box37Share = share(box37);
    box38Share = share(box38);
    box39Share = share(box39);
    box49Share = share(box49);
    box50Share = share(box50);
    box51Share = share(box51);
    box52Share = share(box52);
    box53Share = share(box53);
    box54Share = share(box54);
    box55Share = share(box55);
    box56Share = share(box56);
    box57Share = share(box57);
    box58Share = share(box58);
    box59Share = share(box59);
}
