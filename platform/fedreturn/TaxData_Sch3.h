#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCH3_FIELDS(FIELD, SECTION) \
    SECTION("Publicly traded shares, mutual fund units and other shares") \
    FIELD(Int, equityRowCount, "", "Number of rows of shares and units", FD_None) \
    FIELD(Amt, equityRowAmount, "", "Row-count amount", FD_None) \
    FIELD(Amt, sharesProceeds, "13199", "Proceeds of disposition of shares", FD_Calculated) \
    FIELD(Amt, sharesGain, "13200", "Gain (or loss) on shares", FD_Calculated) \
    SECTION("Other properties") \
    FIELD(Amt, realEstateGain, "13800", "Real estate and depreciable property gain", FD_Signed) \
    FIELD(Amt, bondsGain, "15300", "Bonds, debentures and similar properties gain", FD_Signed) \
    FIELD(Amt, otherPropertyGain, "15500", "Other mortgage foreclosures and conditional sales", FD_Signed) \
    FIELD(Amt, personalUseGain, "15800", "Personal-use property gain", FD_None) \
    FIELD(Amt, listedPersonalGain, "16100", "Listed personal property net gain", FD_None) \
    FIELD(Amt, slipCapGains, "17400", "Capital gains from information slips", FD_Signed) \
    FIELD(Amt, slipCapGains2, "17600", "Capital gains from T3 and T5013 slips", FD_Signed) \
    FIELD(Amt, t3Total1, "", "T3 boxes 52-58 total", FD_None) \
    FIELD(Amt, t3Total2, "", "T3 boxes 53-59 total", FD_None) \
    FIELD(Int, t3Flag1, "", "T3 box 52 present", FD_None) \
    FIELD(Int, t3Flag2, "", "T3 box 53 present", FD_None) \
    FIELD(Amt, t5Box34, "", "T5 box 34", FD_None) \
    FIELD(Amt, t5Box18, "", "T5 box 18", FD_None) \
    FIELD(Amt, t5013AmountQ, "", "T5013 capital gains", FD_Signed) \
    FIELD(Amt, t4psGroup1, "", "T4PS capital gains", FD_Signed) \
    FIELD(Amt, t4psGroup2, "", "T4PS capital losses", FD_None) \
    FIELD(Amt, reserves1, "", "Capital gains reserves (T2017)", FD_None) \
    FIELD(Amt, reserves2, "", "Capital gains reserves on gifts (T2017)", FD_None) \
    FIELD(Amt, t2091TotalA, "", "Principal residence gain (T2091 total A)", FD_None) \
    FIELD(Amt, t2091TotalB, "", "Principal residence gain (T2091 total B)", FD_None) \
    FIELD(Amt, giftsOfProperty, "", "Gifts of capital property (T1170)", FD_None) \
    FIELD(Int, deceased, "", "Deceased", FD_None) \
    FIELD(Int, answer17900, "17900", "Disposed of a principal residence", FD_None) \
    FIELD(Int, answer17905, "17905", "Life event", FD_None) \
    FIELD(Int, lifeEvents, "17906", "Life events", FD_None) \
    SECTION("Result") \
    FIELD(Amt, totalGains, "19700", "Total capital gains (or losses)", FD_Calculated) \
    FIELD(Amt, netGain, "19900", "Capital gains (or losses)", FD_Calculated) \
    FIELD(Amt, taxableCapitalGains, "12700", "Taxable capital gains", FD_Calculated) \
    FIELD(Amt, netCapitalLoss, "", "Net capital loss for the year", FD_Calculated) \
    FIELD(Amt, mortgageForeclosure, "", "Mortgage foreclosures and conditional sales", FD_Calculated)

// The reserves reported on the schedule's own lines (their amounts come from
// T2017; the calculation takes them from the T2017 itself), after the rows of
// shares and units so that a record written before them still reads field by
// field.
#define TAXDATA_SCH3_RESERVE_FIELDS(FIELD, SECTION) \
    SECTION("Capital gains reserves reported") \
    FIELD(Amt, reserveSmallBusiness, "10684", "Reserve on qualified small business corporation shares and farm or fishing property", FD_Signed) \
    FIELD(Amt, reserveOther, "10686", "Reserve on other property", FD_Signed)

// Schedule 3, capital gains (losses) (type 4).
class TaxData_Sch3 : public CTaxData_Form
{
    Q_OBJECT
public:
    static constexpr int kMaxEquityRows = 20;

    TaxData_Sch3();
    FT_DECLARE(TAXDATA_SCH3_FIELDS)

    // Rows of shares and units: the first equityRowCount rows are in use.
    CFloatField units[kMaxEquityRows];
    CStringField description[kMaxEquityRows];
    CFloatField proceeds[kMaxEquityRows];
    CFloatField adjustedCost[kMaxEquityRows];
    CFloatField outlays[kMaxEquityRows];
    FT_DECLARE(TAXDATA_SCH3_RESERVE_FIELDS)

    // Makes room for n more rows; false when the form holds no more.
    bool AllocateMoreEquityEntries(int n);
    void CalculateBeforeLine193();
    // 50% of the net gain; a net loss stays at 0 and is kept as the year's loss.
    void CalculateTaxableCapGain();
    double getMortgageForClosureAndConditionSale() const { return mortgageForeclosure; }
    int getF17906LifeEvents() const { return lifeEvents; }
    void Calculate() override { CalculateBeforeLine193(); CalculateTaxableCapGain(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
