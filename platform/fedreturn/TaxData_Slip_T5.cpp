/*
 * Registers the T5 fields, fills in missing dividend figures and then splits every amount by the
 * sharing percentage.
 */
#include "TaxData_Slip_T5.h"
#include "FieldTable.h"
#include "TaxParams2024.h"

TaxData_Slip_T5::TaxData_Slip_T5() : CSlipDataBase(8)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_T5_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
    setShareField(&sharePct);
    // A new slip belongs wholly to this person until another percentage is set.
    sharePct = 100.0;
}

void TaxData_Slip_T5::CalculateSlip()
{
    // Box 11 alone decides: when it is zero, boxes 11 and 12 are both derived from box 10; when it
    // is not, both stay as they are.
    if (isPresent(box10) && !isNonZero(box11)) {
        box11 = box10 * (1.0 + TaxParams2024::kOtherGrossUp);
        // The credit is taken on the grossed-up amount, so box 11 must be set first. With a
        // gross-up of 0.15, a box 10 of 200 gives a box 11 of 230, and the rate applies to 230.
        box12 = box11 * TaxParams2024::kOtherCreditRate;
    }
    // Eligible dividends follow the same pattern, with their own gross-up and credit rate.
    if (isPresent(box24) && !isNonZero(box25)) {
        box25 = box24 * (1.0 + TaxParams2024::kEligibleGrossUp);
        box26 = box25 * TaxParams2024::kEligibleCreditRate;
    }
    // The shares come last so that they include the taxable amounts and credits filled in above.
    box10Share = share(box10);
    box11Share = share(box11);
    box12Share = share(box12);
    box13Share = share(box13);
    box14Share = share(box14);
    box15Share = share(box15);
    box16Share = share(box16);
    box17Share = share(box17);
    box18Share = share(box18);
    box19Share = share(box19);
    box24Share = share(box24);
    box25Share = share(box25);
    box26Share = share(box26);
    box34Share = share(box34);
    amtAShare = share(amtA);
    amtBShare = share(amtB);
    amtCShare = share(amtC);
    amtDShare = share(amtD);
}
