/*
 * Works a rental statement down from rents and expenses to one owner's net income, and writes its
 * figures out. Calculate and a successful sync with the co-owner's copy both end in Calculate01,
 * which reads the entered fields and overwrites the calculated ones. The two writers pass the form
 * through the same call, so they produce the same set of fields.
 */
#include "TaxData_T776New.h"
#include "OwnedStatementSync.h"
#include "PartnerFields.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_T776New::TaxData_T776New() : CTaxData_Form(FROM_FORM, 12)
{
    // The partner arrays are not part of the field list, so they are registered separately, and
    // after it, to keep their place at the end of the record.
    registerFields([this](FieldTable &ft) {
        TAXDATA_T776NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        registerPartnerFields(ft, partnerName, partnerAddress, partnerShare);
    });
    // A new statement counts as wholly owned. Left at zero, the owner's share would be nil and the
    // statement would count as shared.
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
    // This has to come first: netIncome still holds the previous result here and is overwritten
    // below.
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
    // With 3,000 before the allowance and 5,000 claimed, 3,000 is allowed and the net is 0. With a
    // loss of 1,000 nothing is allowed and the loss stays 1,000.
    netIncome = beforeCCA - ccaAllowed;
    netLossPart = qMin(0.0, netIncome.value());
    netGainPart = qMax(0.0, netIncome.value());
    return true;
}
bool TaxData_T776New::HasSharedComponent()
{
    // The margin lets a percentage that misses 100 only by rounding count as full ownership: 99.99
    // is shared, 99.996 is not.
    return ownershipPercent < 99.995;
}

void TaxData_T776New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    // When the sync reports false, the calculated fields keep their earlier values.
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T776New::runningRental))
        return;
    Calculate01();
}

int TaxData_T776New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}

int TaxData_T776New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
