/*
 * Gathers business income by jurisdiction and works out the federal surtax on the part earned
 * outside every province. Callers clear the table with resetBusiIncFromAllProvs, add amounts one
 * at a time with addBusiInc, then calculate. Calculate01 totals the table, and CalculatePage2
 * takes the outside part of that total and applies it to the basic federal tax. The jurisdiction
 * code is the array index throughout, and codes out of range are ignored on writing and read as 0.
 */
#include "TaxData_T2203.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"
#include "CFieldNames.h"

using P = TaxParams2024;

TaxData_T2203::TaxData_T2203() : CTaxData_Form(FROM_FORM, 156)
{
    registerFields([this](FieldTable &ft) {
        // The loop that follows numbers the fields from 1 while the array counts from 0, so the
        // name for code 0 is built with 1 and the name for code 16 with 17.
        TAXDATA_T2203_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        for (int i = 0; i < 17; ++i)
            ft.add(busiIncByProv[i], CFieldNames::numbered("busiIncByProv", i + 1), "",
                   CFieldNames::numbered("Business income of jurisdiction ", i + 1));
        ft.add(basicFederalTax, "basicFederalTax", "", "Basic federal tax", FD_Hidden);
        ft.add(t1206Amount, "t1206Amount", "", "Tax on split income", FD_Hidden);
        ft.add(t1Amount, "t1Amount", "", "Further T1 amount", FD_Hidden);
        ft.section("Allocation");
        ft.add(allocatedTotal, "allocatedTotal", "", "Business income allocated to jurisdictions", FD_Calculated);
        ft.add(result, "result", "", "Tax of the part of income earned outside a province", FD_Calculated);
        ft.add(line440Amount, "line440Amount", "", "Amount for line 440", FD_Calculated);
    });
}

void TaxData_T2203::Calculate()
{
    // The total comes first because CalculatePage2 divides by allocatedTotal.
    Calculate01(); CalculatePage2();
}

void TaxData_T2203::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    for (int i = 0; i < kJurisdictions; ++i)
        busiIncByProv[i] = 0.0;
    busiIncByProv[PROV_ON] = 30000.0;
    busiIncByProv[PROV_NR] = 10000.0;
    incomeField = 50000.0;
    businessIncome = 40000.0;
    basicFederalTax = 6000.0;
    t1206Amount = 0.0;
    t1Amount = 0.0;
    Calculate();
}

void TaxData_T2203::initAmounts()
{
    // Clears the results but leaves the income table alone; resetBusiIncFromAllProvs does that
    // part.
    allocatedTotal = 0.0;
    result = 0.0;
    line440Amount = 0.0;
}

void TaxData_T2203::resetBusiIncFromAllProvs()
{
    for (int i = 0; i < kJurisdictions; ++i)
        busiIncByProv[i] = 0.0;
}

void TaxData_T2203::addBusiInc(ENUMTYPE_PROVINCE jurisdiction, double amount)
{
    // A postal code that names no jurisdiction gives code 0; the amount is still kept there.
    if (jurisdiction < 0 || jurisdiction >= kJurisdictions)
        return;
    // Adds to what is there, so two businesses in one jurisdiction sum up. Without a reset first,
    // a second round of adding would count the same income twice.
    busiIncByProv[jurisdiction] += amount;
}

double TaxData_T2203::getBusiInc(ENUMTYPE_PROVINCE jurisdiction) const
{
    return jurisdiction >= 0 && jurisdiction < kJurisdictions ? busiIncByProv[jurisdiction].value() : 0.0;
}

bool TaxData_T2203::isProvActiveByBusiInc(ENUMTYPE_PROVINCE jurisdiction) const
{
    const double v = getBusiInc(jurisdiction);
    return isNonZero(v);
}

bool TaxData_T2203::Calculate01()
{
    double total = 0;
    for (int i = 0; i < kJurisdictions; ++i)
        total += busiIncByProv[i];
    allocatedTotal = total;
    return true;
}

void TaxData_T2203::CalculatePage2()
{
    // The part of business income earned outside every province bears the 48 per
    // cent federal surtax, on the basic federal tax in proportion.
    const double outside = getBusiInc(PROV_NR) + getBusiInc(PROV_NR_T1159) + getBusiInc(PROV_NR_217);
    const double all = allocatedTotal;
    // Losses can push the ratio out of range, hence the bounds: 10,000 outside and -5,000 in a
    // province total 5,000, and the ratio of 2 becomes 1. A total that is nil or negative gives 0,
    // which also avoids dividing by zero.
    const double share = all > kPresentAmount ? qBound(0.0, outside / all, 1.0) : 0.0;
    // With the test figures the share is 10,000 / 40,000 = 0.25, so 6,000 of basic tax gives
    // 1,500, and 48 per cent of that is 720.
    result = qMax(0.0, basicFederalTax - t1206Amount) * share * P::kNonResidentSurtaxRate;
    line440Amount = result.value();
}
