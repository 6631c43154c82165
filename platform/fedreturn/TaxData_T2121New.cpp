#include "TaxData_T2121New.h"
#include "OwnedStatementSync.h"
#include "CFormTestValues.h"

TaxData_T2121New::TaxData_T2121New() : CTaxData_Form(FROM_FORM, 51)
{
    beginSection("Identification");
    addField(ownerName, "ownerName", "", "Name of owner");
    addField(sin, "sin", "", "Social insurance number");
    addField(businessName, "businessName", "", "Name of the fishing business");
    addField(businessNumber, "businessNumber", "", "Business number");
    addField(businessPostalCode, "businessPostalCode", "", "Postal code of the business");
    addField(fiscalStart, "fiscalStart", "", "Fiscal period start");
    addField(fiscalEnd, "fiscalEnd", "", "Fiscal period end");
    addField(indicator, "indicator", "", "Fishing kind indicator");
    addField(eiElection, "eiElection", "", "Self-employed fisher with EI-insurable earnings");
    addField(ownershipPercent, "ownershipPercent", "", "Your percentage of the partnership", FD_Percent);
    beginSection("Income");
    addField(fishSales, "fishSales", "8121", "Sales of fish, lobster, scallops, etc.");
    addField(otherIncome, "otherIncome", "8230", "Other income");
    addField(grossIncome, "grossIncome", "8299", "Gross fishing income", FD_Calculated);
    beginSection("Expenses");
    addField(baitIce, "baitIce", "9137", "Bait, ice and salt");
    addField(fuel, "fuel", "9224", "Fuel costs");
    addField(gear, "gear", "9136", "Gear");
    addField(crewShares, "crewShares", "9062", "Crew shares");
    addField(repairs, "repairs", "9138", "Repairs to boats and equipment");
    addField(insurance, "insurance", "8690", "Insurance");
    addField(interest, "interest", "8710", "Interest and bank charges");
    addField(otherExpenses, "otherExpenses", "9270", "Other expenses");
    addField(ccaClaimed, "ccaClaimed", "9936", "Capital cost allowance");
    addField(totalExpenses, "totalExpenses", "9368", "Total expenses", FD_Calculated);
    addField(netBeforeAdjustments, "netBeforeAdjustments", "9369", "Net income (loss) before adjustments", FD_Calculated);
    beginSection("Your share");
    addField(yourShare, "yourShare", "", "Your share of the net income (loss)", FD_Calculated);
    addField(otherDeductions, "otherDeductions", "9943", "Other amounts deductible from your share");
    addField(netIncome, "netIncome", "9946", "Net fishing income (loss)", FD_Calculated);
    addField(grossForReturn, "grossForReturn", "", "Gross fishing income for the return", FD_Calculated);
    ownershipPercent = 100.0;
}

void TaxData_T2121New::GetDisplayName(CString &out)
{
    out = businessName.value().trimmed();
}

void TaxData_T2121New::Calculate()
{
    Calculate01();
}

void TaxData_T2121New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    indicator = 0;
    eiElection = 1;
    fishSales = 52000.0;
    otherIncome = 400.0;
    otherDeductions = 0.0;
    fiscalStart = QDate(2024, 1, 1);
    fiscalEnd = QDate(2024, 12, 31);
    Calculate();
}

bool TaxData_T2121New::Calculate01()
{
    grossIncome = fishSales + otherIncome;
    totalExpenses = baitIce + fuel + gear + crewShares + repairs + insurance + interest + otherExpenses + ccaClaimed;
    netBeforeAdjustments = grossIncome - totalExpenses;
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = netBeforeAdjustments * pct / 100.0;
    netIncome = yourShare - otherDeductions;
    grossForReturn = grossIncome * pct / 100.0;
    return true;
}
bool TaxData_T2121New::HasSharedComponent()
{
    return ownershipPercent < 99.995;
}

void TaxData_T2121New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin))
        return;
    Calculate01();
}
