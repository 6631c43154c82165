#include "TaxData_T1163New.h"
#include "CFormTestValues.h"

TaxData_T1163New::TaxData_T1163New() : CTaxData_Form(FROM_FORM, 15)
{
    beginSection("Identification");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(firstName2, "firstName2", "", "First name (participant)");
    addField(lastName2, "lastName2", "", "Last name (participant)");
    addField(sin, "sin", "", "Social insurance number");
    addField(farmName, "farmName", "", "Name of the farm");
    addField(participantPin, "participantPin", "", "AgriStability participant identification number");
    addField(farmProvince, "farmProvince", "", "Province of the main farmstead");
    addField(ownershipPercent, "ownershipPercent", "", "Your percentage of the partnership", FD_Percent);
    beginSection("Income");
    addField(allowableIncome, "allowableIncome", "9959", "Total allowable income");
    addField(nonAllowableIncome, "nonAllowableIncome", "9969", "Total non-allowable income");
    addField(grossIncome, "grossIncome", "9659", "Gross farming income", FD_Calculated);
    beginSection("Expenses");
    addField(allowableExpenses, "allowableExpenses", "9960", "Total allowable expenses");
    addField(nonAllowableExpenses, "nonAllowableExpenses", "9970", "Total non-allowable expenses");
    addField(ccaClaimed, "ccaClaimed", "9936", "Capital cost allowance");
    addField(netBeforeAdjustments, "netBeforeAdjustments", "9899", "Net income (loss) before adjustments", FD_Calculated);
    beginSection("Your share");
    addField(optionalInventory, "optionalInventory", "9941", "Optional inventory adjustment included in 2024");
    addField(mandatoryInventory, "mandatoryInventory", "9942", "Mandatory inventory adjustment included in 2024");
    addField(otherDeductions, "otherDeductions", "9943", "Other amounts deductible from your share");
    addField(yourShare, "yourShare", "9944", "Your share of the net income (loss)", FD_Calculated);
    addField(incomeAmount, "incomeAmount", "9946", "Net farming income (loss)", FD_Calculated);
    addField(farmLossFigure, "farmLossFigure", "", "Farming income (loss) for the restricted farm loss", FD_Calculated);
    addField(grossForReturn, "grossForReturn", "", "Gross farming income for the return", FD_Calculated);
    ownershipPercent = 100.0;
}

void TaxData_T1163New::GetDisplayName(CString &out)
{
    out = farmName.value().trimmed();
}

void TaxData_T1163New::Calculate()
{
    Calculate01();
}

void TaxData_T1163New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    allowableIncome = 48000.0;
    nonAllowableIncome = 1500.0;
    allowableExpenses = 31000.0;
    nonAllowableExpenses = 900.0;
    ccaClaimed = 2600.0;
    optionalInventory = 0.0;
    mandatoryInventory = 0.0;
    otherDeductions = 0.0;
    Calculate();
}

bool TaxData_T1163New::Calculate01()
{
    grossIncome = allowableIncome + nonAllowableIncome;
    netBeforeAdjustments = grossIncome - allowableExpenses - nonAllowableExpenses - ccaClaimed;
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = (netBeforeAdjustments + optionalInventory + mandatoryInventory) * pct / 100.0;
    incomeAmount = yourShare - otherDeductions;
    farmLossFigure = incomeAmount.value();
    grossForReturn = grossIncome * pct / 100.0;
    return true;
}
bool TaxData_T1163New::HasSharedComponent()
{
    return ownershipPercent < 99.995;
}

void TaxData_T1163New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    auto *twin = qobject_cast<TaxData_T1163New *>(changedTwin);
    if (!twin || twin == this)
        return;
    // Owner identity and share stay this person's; everything else follows the twin.
    const auto keep_firstName = firstName;
    const auto keep_lastName = lastName;
    const auto keep_firstName2 = firstName2;
    const auto keep_lastName2 = lastName2;
    const auto keep_sin = sin;
    const auto keep_ownershipPercent = ownershipPercent;
    copyFieldsFrom(*twin);
    firstName = keep_firstName;
    lastName = keep_lastName;
    firstName2 = keep_firstName2;
    lastName2 = keep_lastName2;
    sin = keep_sin;
    ownershipPercent = keep_ownershipPercent;
    Calculate01();
}
