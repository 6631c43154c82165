#include "TaxData_T1163New.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_T1163New::TaxData_T1163New() : CTaxData_Form(FROM_FORM, 15)
{
    FT_REGISTER(TAXDATA_T1163NEW_FIELDS);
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

int TaxData_T1163New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
