#include "TaxData_T2042New.h"
#include "OwnedStatementSync.h"
#include "CFormTestValues.h"

TaxData_T2042New::TaxData_T2042New() : CTaxData_Form(FROM_FORM, 21)
{
    beginSection("Identification");
    addField(ownerName, "ownerName", "", "Name of owner");
    addField(sin, "sin", "", "Social insurance number");
    addField(t1Identity, "t1Identity", "", "Taxpayer identification on the T1");
    addField(farmName, "farmName", "", "Name of the farm");
    addField(businessNumber, "businessNumber", "", "Business number");
    addField(address, "address", "", "Farm address");
    addField(city, "city", "", "City");
    addField(provinceCode, "provinceCode", "", "Province or territory of the farm");
    addField(businessPostalCode, "businessPostalCode", "", "Postal code of the farm");
    addField(fiscalStart, "fiscalStart", "", "Fiscal period start");
    addField(fiscalEnd, "fiscalEnd", "", "Fiscal period end");
    addField(indicator, "indicator", "", "Farming kind indicator");
    addField(ownershipPercent, "ownershipPercent", "", "Your percentage of the partnership", FD_Percent);
    beginSection("Income");
    addField(cropSales, "cropSales", "9371", "Grain, oilseed and other crop sales");
    addField(livestockSales, "livestockSales", "9470", "Livestock sales");
    addField(programPayments, "programPayments", "9540", "Program payments");
    addField(otherIncome, "otherIncome", "9600", "Other farm income");
    addField(grossIncome, "grossIncome", "9659", "Gross farming income", FD_Calculated);
    beginSection("Expenses");
    addField(containersTwine, "containersTwine", "9661", "Containers, twine and baling wire");
    addField(fertilizers, "fertilizers", "9662", "Fertilizers and lime");
    addField(pesticides, "pesticides", "9663", "Pesticides");
    addField(seeds, "seeds", "9664", "Seeds and plants");
    addField(feed, "feed", "9711", "Feed, supplements, straw and bedding");
    addField(fuel, "fuel", "9764", "Fuel costs");
    addField(interest, "interest", "9805", "Interest and bank charges");
    addField(repairs, "repairs", "9796", "Machinery repairs");
    addField(salaries, "salaries", "9814", "Salaries, wages and benefits");
    addField(propertyTaxes, "propertyTaxes", "9807", "Property taxes");
    addField(otherExpenses, "otherExpenses", "9790", "Other expenses");
    addField(ccaClaimed, "ccaClaimed", "9936", "Capital cost allowance");
    addField(totalExpenses, "totalExpenses", "9898", "Total farm expenses", FD_Calculated);
    addField(netBeforeAdjustments, "netBeforeAdjustments", "9899", "Net income (loss) before adjustments", FD_Calculated);
    beginSection("Adjustments and your share");
    addField(optionalInventory, "optionalInventory", "9941", "Optional inventory adjustment included in 2024");
    addField(mandatoryInventory, "mandatoryInventory", "9942", "Mandatory inventory adjustment included in 2024");
    addField(yourShare, "yourShare", "9944", "Your share of the net income (loss)", FD_Calculated);
    addField(otherDeductions, "otherDeductions", "9943", "Other amounts deductible from your share");
    addField(homeExpenses, "homeExpenses", "9945", "Business-use-of-home expenses");
    addField(netIncome, "netIncome", "9946", "Net farming income (loss)", FD_Calculated);
    addField(farmLossFigure, "farmLossFigure", "", "Farming income (loss) for the restricted farm loss", FD_Calculated);
    addField(grossForReturn, "grossForReturn", "", "Gross farming income for the return", FD_Calculated);
    ownershipPercent = 100.0;
}

void TaxData_T2042New::GetDisplayName(CString &out)
{
    out = farmName.value().trimmed();
}

void TaxData_T2042New::Calculate()
{
    Calculate01();
}

void TaxData_T2042New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    indicator = 0;
    cropSales = 64000.0;
    livestockSales = 12000.0;
    programPayments = 2500.0;
    otherIncome = 800.0;
    ccaClaimed = 4200.0;
    optionalInventory = 0.0;
    mandatoryInventory = 0.0;
    otherDeductions = 0.0;
    homeExpenses = 0.0;
    fiscalStart = QDate(2024, 1, 1);
    fiscalEnd = QDate(2024, 12, 31);
    Calculate();
}

bool TaxData_T2042New::Calculate01()
{
    grossIncome = cropSales + livestockSales + programPayments + otherIncome;
    totalExpenses = containersTwine + fertilizers + pesticides + seeds + feed + fuel + interest + repairs
                    + salaries + propertyTaxes + otherExpenses + ccaClaimed;
    netBeforeAdjustments = grossIncome - totalExpenses;
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = (netBeforeAdjustments + optionalInventory + mandatoryInventory) * pct / 100.0;
    netIncome = yourShare - otherDeductions - homeExpenses;
    farmLossFigure = netIncome.value();
    grossForReturn = grossIncome * pct / 100.0;
    return true;
}
bool TaxData_T2042New::HasSharedComponent()
{
    return ownershipPercent < 99.995;
}

void TaxData_T2042New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T2042New::t1Identity))
        return;
    Calculate01();
}
