#include "TaxData_T776New.h"
#include "OwnedStatementSync.h"
#include "CFormTestValues.h"

TaxData_T776New::TaxData_T776New() : CTaxData_Form(FROM_FORM, 12)
{
    beginSection("Identification");
    addField(ownerName, "ownerName", "", "Name of owner");
    addField(sin, "sin", "", "Social insurance number");
    addField(propertyAddress, "propertyAddress", "", "Address of the rental property");
    addField(propertyCity, "propertyCity", "", "City");
    addField(propertyPostalCode, "propertyPostalCode", "", "Postal code of the property");
    addField(numberOfUnits, "numberOfUnits", "", "Number of units");
    addField(ownershipPercent, "ownershipPercent", "", "Your percentage of ownership", FD_Percent);
    addField(coOwnerName, "coOwnerName", "", "Co-owner or partner name");
    beginSection("Income");
    addField(grossRents, "grossRents", "8141", "Gross rents");
    addField(otherIncome, "otherIncome", "8230", "Other related income");
    addField(grossIncome, "grossIncome", "8299", "Gross rental income", FD_Calculated);
    beginSection("Expenses");
    addField(advertising, "advertising", "8521", "Advertising");
    addField(insurance, "insurance", "8690", "Insurance");
    addField(interest, "interest", "8710", "Interest and bank charges");
    addField(officeExpenses, "officeExpenses", "8810", "Office expenses");
    addField(professionalFees, "professionalFees", "8860", "Professional fees");
    addField(managementFees, "managementFees", "8871", "Management and administration fees");
    addField(repairs, "repairs", "8960", "Repairs and maintenance");
    addField(salaries, "salaries", "9060", "Salaries, wages and benefits");
    addField(propertyTaxes, "propertyTaxes", "9180", "Property taxes");
    addField(travel, "travel", "9200", "Travel");
    addField(utilities, "utilities", "9220", "Utilities");
    addField(motorVehicle, "motorVehicle", "9281", "Motor vehicle expenses");
    addField(otherExpenses, "otherExpenses", "9270", "Other expenses");
    addField(totalExpenses, "totalExpenses", "9368", "Total expenses", FD_Calculated);
    addField(personalPortion, "personalPortion", "9949", "Personal part of the expenses");
    addField(netBeforeAdjustments, "netBeforeAdjustments", "9369", "Net income (loss) before adjustments", FD_Calculated);
    beginSection("Your share");
    addField(yourShare, "yourShare", "", "Your share of the net income (loss)", FD_Calculated);
    addField(coOwnerExpenses, "coOwnerExpenses", "9945", "Other expenses of the co-owner");
    addField(recapturedCCA, "recapturedCCA", "9947", "Recaptured capital cost allowance");
    addField(terminalLoss, "terminalLoss", "9948", "Terminal loss");
    addField(ccaClaim, "ccaClaim", "", "Capital cost allowance you want to claim");
    addField(ccaAllowed, "ccaAllowed", "9936", "Capital cost allowance claimed (cannot create a loss)", FD_Calculated);
    addField(netIncome, "netIncome", "9946", "Net income (loss)", FD_Calculated);
    beginSection("Carried to the return");
    addField(runningRental, "runningRental", "", "Rental income of the return before this statement", FD_Hidden);
    addField(netRentalBefore, "netRentalBefore", "", "Net rental of this statement before it was last calculated", FD_Calculated);
    addField(netLossPart, "netLossPart", "", "Net rental loss", FD_Calculated);
    addField(netGainPart, "netGainPart", "", "Net rental income", FD_Calculated);
    ownershipPercent = 100.0;
}

void TaxData_T776New::GetDisplayName(CString &out)
{
    out = propertyAddress.value().trimmed();
}

void TaxData_T776New::Calculate()
{
    Calculate01();
}

void TaxData_T776New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    grossRents = 24000.0;
    otherIncome = 350.0;
    propertyTaxes = 3100.0;
    insurance = 1200.0;
    interest = 6400.0;
    repairs = 1850.0;
    personalPortion = 0.0;
    coOwnerExpenses = 0.0;
    ccaClaim = 2500.0;
    terminalLoss = 0.0;
    recapturedCCA = 0.0;
    coOwnerName = "";
    Calculate();
}

bool TaxData_T776New::Calculate01()
{
    netRentalBefore = netIncome.value();
    grossIncome = grossRents + otherIncome;
    totalExpenses = advertising + insurance + interest + officeExpenses + professionalFees + managementFees
                    + repairs + salaries + propertyTaxes + travel + utilities + motorVehicle + otherExpenses;
    netBeforeAdjustments = grossIncome - (totalExpenses - personalPortion);
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = netBeforeAdjustments * pct / 100.0;
    const double beforeCCA = yourShare - coOwnerExpenses + recapturedCCA - terminalLoss;
    // Capital cost allowance may reduce rental income to nil but never make or grow a loss.
    ccaAllowed = qBound(0.0, ccaClaim.value(), qMax(0.0, beforeCCA));
    netIncome = beforeCCA - ccaAllowed;
    netLossPart = qMin(0.0, netIncome.value());
    netGainPart = qMax(0.0, netIncome.value());
    return true;
}
bool TaxData_T776New::HasSharedComponent()
{
    return ownershipPercent < 99.995;
}

void TaxData_T776New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T776New::runningRental))
        return;
    Calculate01();
}
