/*
 * Models an investment income slip as one macro list of fields, plus a class that completes and
 * splits them. The first part of the list holds the figures for the whole slip, and the last part
 * holds this person's portion of each. CalculateSlip() works from the first part to the second, so
 * it has to run again after a change to a box or to sharePct. Code that works out one person's
 * income should read the Share fields, as the plain boxes still include the spouse's portion.
 */
#pragma once
#include "CSlipDataBase.h"

// T5 slip: investment income; may be shared with the spouse.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T5_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    FIELD(Amt, sharePct, "", "Your sharing percentage", FD_Percent) \
    SECTION("Boxes") \
    FIELD(Amt, box10, "10", "Actual amount of dividends other than eligible", FD_None) \
    FIELD(Amt, box11, "11", "Taxable amount of dividends other than eligible", FD_None) \
    FIELD(Amt, box12, "12", "Dividend tax credit for dividends other than eligible", FD_None) \
    FIELD(Amt, box13, "13", "Interest from Canadian sources", FD_None) \
    FIELD(Amt, box14, "14", "Other income from Canadian sources", FD_None) \
    FIELD(Amt, box15, "15", "Foreign income", FD_None) \
    FIELD(Amt, box16, "16", "Foreign tax paid", FD_None) \
    FIELD(Amt, box17, "17", "Royalties from Canadian sources", FD_None) \
    FIELD(Amt, box18, "18", "Capital gains dividends", FD_None) \
    FIELD(Amt, box19, "19", "Accrued income: annuities", FD_None) \
    FIELD(Amt, box24, "24", "Actual amount of eligible dividends", FD_None) \
    FIELD(Amt, box25, "25", "Taxable amount of eligible dividends", FD_None) \
    FIELD(Amt, box26, "26", "Dividend tax credit for eligible dividends", FD_None) \
    FIELD(Amt, box34, "34", "Capital gains dividends (second period)", FD_None) \
    FIELD(Amt, amtA, "", "Interest from a foreign source", FD_None) \
    FIELD(Amt, amtB, "", "Interest from a linked note", FD_None) \
    FIELD(Amt, amtC, "", "Interest from a bond", FD_None) \
    FIELD(Amt, amtD, "", "Other investment income", FD_None) \
    FIELD(Int, ind1, "17", "Royalties are employment income", FD_None) \
    FIELD(Int, ind2, "19", "Annuity counts as pension income", FD_None) \
    SECTION("Your share") \
    FIELD(Amt, box10Share, "", "Your share of box 10", FD_Calculated) \
    FIELD(Amt, box11Share, "", "Your share of box 11", FD_Calculated) \
    FIELD(Amt, box12Share, "", "Your share of box 12", FD_Calculated) \
    FIELD(Amt, box13Share, "", "Your share of box 13", FD_Calculated) \
    FIELD(Amt, box14Share, "", "Your share of box 14", FD_Calculated) \
    FIELD(Amt, box15Share, "", "Your share of box 15", FD_Calculated) \
    FIELD(Amt, box16Share, "", "Your share of box 16", FD_Calculated) \
    FIELD(Amt, box17Share, "", "Your share of box 17", FD_Calculated) \
    FIELD(Amt, box18Share, "", "Your share of box 18", FD_Calculated) \
    FIELD(Amt, box19Share, "", "Your share of box 19", FD_Calculated) \
    FIELD(Amt, box24Share, "", "Your share of box 24", FD_Calculated) \
    FIELD(Amt, box25Share, "", "Your share of box 25", FD_Calculated) \
    FIELD(Amt, box26Share, "", "Your share of box 26", FD_Calculated) \
    FIELD(Amt, box34Share, "", "Your share of box 34", FD_Calculated) \
    FIELD(Amt, amtAShare, "", "Your share of amount A", FD_Calculated) \
    FIELD(Amt, amtBShare, "", "Your share of amount B", FD_Calculated) \
    FIELD(Amt, amtCShare, "", "Your share of amount C", FD_Calculated) \
    FIELD(Amt, amtDShare, "", "Your share of amount D", FD_Calculated)

// The amounts of boxes 10 to 34 and amtA to amtD each have a Share partner. A new amount needs an
// entry for itself, an entry for its partner and an assignment in CalculateSlip(); without the
// last, the partner is never updated. The indicators ind1 and ind2 are not split and apply to the
// shares of boxes 17 and 19 just as to the full amounts.
class TaxData_Slip_T5 : public CSlipDataBase
{
    Q_OBJECT
public:
    // Sets the sharing percentage to 100, so a slip that nobody shares needs no further setup.
    TaxData_Slip_T5();

    // Fills a blank taxable amount and credit from the actual dividends,
    // then this person's share of every box ("...Share" fields).
    void CalculateSlip() override;

    FT_DECLARE(TAXDATA_SLIP_T5_FIELDS)
};
