/*
 * Works out the gains side of the capital gains schedule from rows of shares, other property
 * gains, slip amounts and reserves. The constructor registers the fields, and the two calculation
 * steps are linked through totalGains: the first adds it up, the second derives the taxable gain
 * and the year's loss from it, so they have to run in that order.
 */
#include "TaxData_Sch3.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

TaxData_Sch3::TaxData_Sch3() : CTaxData_Form(FROM_FORM, 4)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SCH3_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Shares and units");
        for (int i = 0; i < kMaxEquityRows; ++i) {
            ft.add(units[i], ft.indexedName("units", i + 1), "", "Number of units");
            ft.add(description[i], ft.indexedName("description", i + 1), "", "Name of fund or corporation");
            ft.add(proceeds[i], ft.indexedName("proceeds", i + 1), "", "Proceeds of disposition");
            ft.add(adjustedCost[i], ft.indexedName("adjustedCost", i + 1), "", "Adjusted cost base");
            ft.add(outlays[i], ft.indexedName("outlays", i + 1), "", "Outlays and expenses");
        }
        TAXDATA_SCH3_RESERVE_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
}

bool TaxData_Sch3::AllocateMoreEquityEntries(int n)
{
    if (n <= 0)
        return true;
    // 18 rows in use plus 3 more makes 21, over the limit of 20, so the request is refused and the
    // count stays at 18.
    if (equityRowCount + n > kMaxEquityRows)
        return false;
    equityRowCount = equityRowCount + n;
    return true;
}

void TaxData_Sch3::CalculateBeforeLine193()
{
    // The count is an ordinary field and could hold any number, so it is clamped to keep the loop
    // inside the 20-element arrays.
    const int rows = std::clamp(int(equityRowCount), 0, int(kMaxEquityRows));
    double p = 0, g = 0;
    for (int i = 0; i < rows; ++i) {
        p += proceeds[i];
        // A row sold for 5,000 with a cost of 4,000 and outlays of 25 adds 975; a losing row is
        // negative and lowers the total.
        g += proceeds[i] - adjustedCost[i] - outlays[i];
    }
    sharesProceeds = P::cents(p);
    sharesGain = P::cents(g);
    mortgageForeclosure = P::cents(otherPropertyGain);
    const double listed = std::max(0.0, listedPersonalGain.value()); // listed losses only offset listed gains
    const double personal = std::max(0.0, personalUseGain.value());  // personal-use losses are not allowed
    // Line 17400: the gains of the T5 (both periods), T4PS and T5013 slips (a
    // T4PS amount G marked as employment income, t4psGroup1, is not a gain);
    // line 17600 (the T3 box 21 total) is set by the calculation from the slips.
    slipCapGains = P::cents(t5Box18 + t5Box34 + t4psGroup2 + t5013AmountQ);
    totalGains = P::cents(sharesGain + realEstateGain + bondsGain + otherPropertyGain + personal + listed
                          + slipCapGains + slipCapGains2 + reserves1 + reserves2 - t2091TotalA - t2091TotalB);
}

void TaxData_Sch3::CalculateTaxableCapGain()
{
    netGain = totalGains.value();
    taxableCapitalGains = netGain.isPresent() ? P::cents(netGain * P::kCapitalGainsInclusion) : 0.0;
    // The sign is flipped so the loss is kept as a positive amount: a net of -1,000 at 50% is
    // stored as 500.
    netCapitalLoss = netGain < 0 ? P::cents(-netGain * P::kCapitalGainsInclusion) : 0.0;
}

void TaxData_Sch3::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    equityRowCount = 2;
    deceased = 0;
    for (int i = 0; i < kMaxEquityRows; ++i) {
        units[i] = i < 2 ? 100.0 : 0.0;
        description[i] = i < 2 ? QStringLiteral("Fund %1").arg(i + 1) : QString();
        proceeds[i] = i < 2 ? 5000.0 : 0.0;
        adjustedCost[i] = i < 2 ? 4000.0 : 0.0;
        outlays[i] = i < 2 ? 25.0 : 0.0;
    }
}

void TaxData_Sch3::AdjustImportedData(bool keep)
{
    if (!keep)
        cvClearAmounts(*this);
}
