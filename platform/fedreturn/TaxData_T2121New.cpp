/*
 * Works out a fishing statement from the typed sales and expenses down to the owner's net income.
 * The whole business is totalled first, then the percentage is applied, and otherDeductions come
 * off the owner's share alone. Filling test values and taking over a co-owner's figures both end
 * in Calculate01, so the derived fields follow the new inputs. The two writers hand the same form
 * to one routine and ignore the mode byte.
 */
#include "TaxData_T2121New.h"
#include "OwnedStatementSync.h"
#include "PartnerFields.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_T2121New::TaxData_T2121New() : CTaxData_Form(FROM_FORM, 51)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_T2121NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        registerPartnerFields(ft, partnerName, partnerAddress, partnerShare);
    });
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
    // The percentage is held between 0 and 100 for the arithmetic while the typed field stays as
    // it is: 120 counts as 100.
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

int TaxData_T2121New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}

int TaxData_T2121New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
