/*
 * Describes a trust income slip as one macro list and builds a class from it, so a box is added or
 * dropped in the list and not in the class body. Each entry gives a storage kind, a member name, a
 * box number, a label and a flag, and SECTION entries group the entries below them. The boxes and
 * indicators describe the whole slip, while sharePct says how much of it belongs to this person.
 * CalculateSlip() links the two halves, so the Share fields are current only after it has run on
 * the latest boxes and percentage.
 */
#pragma once
#include "CSlipDataBase.h"

// T3 slip: trust income allocations; may be shared with the spouse.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T3_FIELDS(FIELD, SECTION) \
    SECTION("Trust") \
    FIELD(Str, trustName, "", "Name of the trust", FD_None) \
    FIELD(Amt, sharePct, "", "Your sharing percentage", FD_Percent) \
    SECTION("Boxes") \
    FIELD(Amt, box21, "21", "Capital gains", FD_None) \
    FIELD(Amt, box22, "22", "Lump-sum pension benefits (amount A)", FD_None) \
    FIELD(Amt, box23, "23", "Actual amount of dividends other than eligible", FD_None) \
    FIELD(Amt, box24, "24", "Foreign business income (amount B)", FD_None) \
    FIELD(Amt, box25, "25", "Foreign non-business income", FD_None) \
    FIELD(Amt, box26, "26", "Other income", FD_None) \
    FIELD(Amt, box30, "30", "Capital gains eligible for deduction", FD_None) \
    FIELD(Amt, box31, "31", "Pension income qualifying for the pension credit (amount C)", FD_None) \
    FIELD(Amt, box32, "32", "Taxable amount of dividends other than eligible", FD_None) \
    FIELD(Amt, box33, "33", "Foreign business income tax paid (amount D)", FD_None) \
    FIELD(Amt, box34, "34", "Foreign non-business income tax paid", FD_None) \
    FIELD(Amt, box35, "35", "Eligible death benefits (amount E)", FD_None) \
    FIELD(Amt, box37, "37", "Insurance segregated fund capital losses (amount F)", FD_None) \
    FIELD(Amt, box38, "38", "Part XII.2 tax credit (amount G)", FD_None) \
    FIELD(Amt, box39, "39", "Dividend tax credit for dividends other than eligible", FD_None) \
    FIELD(Amt, box49, "49", "Actual amount of eligible dividends", FD_None) \
    FIELD(Amt, box50, "50", "Taxable amount of eligible dividends", FD_None) \
    FIELD(Amt, box51, "51", "Dividend tax credit for eligible dividends", FD_None) \
    FIELD(Amt, box52, "52", "Capital gains (first period)", FD_None) \
    FIELD(Amt, box53, "53", "Capital gains (second period)", FD_None) \
    FIELD(Amt, box54, "54", "Capital gains eligible for deduction (first period)", FD_None) \
    FIELD(Amt, box55, "55", "Capital gains eligible for deduction (second period)", FD_None) \
    FIELD(Amt, box56, "56", "Qualified farm or fishing property (first period)", FD_None) \
    FIELD(Amt, box57, "57", "Qualified farm or fishing property (second period)", FD_None) \
    FIELD(Amt, box58, "58", "Qualified small business shares (first period)", FD_None) \
    FIELD(Amt, box59, "59", "Qualified small business shares (second period)", FD_None) \
    SECTION("Indicators") \
    FIELD(Int, ind1, "21", "Capital gains are employee-benefit income", FD_None) \
    FIELD(Int, ind2, "24", "Foreign business income is not business income of the year", FD_None) \
    FIELD(Int, ind3, "26", "Other income is not reduced by pension income", FD_None) \
    FIELD(Int, ind4, "26", "Other income is a lump-sum benefit", FD_None) \
    FIELD(Int, ind5, "26", "Other income is split income", FD_None) \
    SECTION("Your share") \
    FIELD(Amt, box21Share, "", "Your share of box 21", FD_Calculated) \
    FIELD(Amt, box22Share, "", "Your share of box 22", FD_Calculated) \
    FIELD(Amt, box23Share, "", "Your share of box 23", FD_Calculated) \
    FIELD(Amt, box24Share, "", "Your share of box 24", FD_Calculated) \
    FIELD(Amt, box25Share, "", "Your share of box 25", FD_Calculated) \
    FIELD(Amt, box26Share, "", "Your share of box 26", FD_Calculated) \
    FIELD(Amt, box30Share, "", "Your share of box 30", FD_Calculated) \
    FIELD(Amt, box31Share, "", "Your share of box 31", FD_Calculated) \
    FIELD(Amt, box32Share, "", "Your share of box 32", FD_Calculated) \
    FIELD(Amt, box33Share, "", "Your share of box 33", FD_Calculated) \
    FIELD(Amt, box34Share, "", "Your share of box 34", FD_Calculated) \
    FIELD(Amt, box35Share, "", "Your share of box 35", FD_Calculated) \
    FIELD(Amt, box37Share, "", "Your share of box 37", FD_Calculated) \
    FIELD(Amt, box38Share, "", "Your share of box 38", FD_Calculated) \
    FIELD(Amt, box39Share, "", "Your share of box 39", FD_Calculated) \
    FIELD(Amt, box49Share, "", "Your share of box 49", FD_Calculated) \
    FIELD(Amt, box50Share, "", "Your share of box 50", FD_Calculated) \
    FIELD(Amt, box51Share, "", "Your share of box 51", FD_Calculated) \
    FIELD(Amt, box52Share, "", "Your share of box 52", FD_Calculated) \
    FIELD(Amt, box53Share, "", "Your share of box 53", FD_Calculated) \
    FIELD(Amt, box54Share, "", "Your share of box 54", FD_Calculated) \
    FIELD(Amt, box55Share, "", "Your share of box 55", FD_Calculated) \
    FIELD(Amt, box56Share, "", "Your share of box 56", FD_Calculated) \
    FIELD(Amt, box57Share, "", "Your share of box 57", FD_Calculated) \
    FIELD(Amt, box58Share, "", "Your share of box 58", FD_Calculated) \
    FIELD(Amt, box59Share, "", "Your share of box 59", FD_Calculated)

// Every amount from box 21 to box 59 has a partner with the same name plus Share, so a new box
// needs two entries in the list and a step of its own in the calculation. At a sharing percentage
// of 40, a box 21 of 1000 stands for 400 in box21Share. The indicators have no partner, since they
// qualify a box and hold no amount to split. Three of them carry the box text 26, so that text
// does not identify a field; the member name does.
class TaxData_Slip_T3 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T3();

    // Fills a blank taxable amount and credit from the actual dividends,
    // then this person's share of every box ("...Share" fields).
    void CalculateSlip() override;

    // The fields come from this expansion, as the class body declares none by hand. Each line of
    // the list except the last ends in a backslash: an entry added after box59Share needs one on
    // the line before it, and a // comment inside the list would swallow every line joined below
    // it.
    FT_DECLARE(TAXDATA_SLIP_T3_FIELDS)
};
