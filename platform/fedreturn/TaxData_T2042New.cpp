/*
 * Computes a farming statement from income and expense entries down to one owner's net income.
 * Calculate01 does all the arithmetic, and is run by Calculate and again after a co-owner's
 * figures are taken over. Both write methods send the form through the same field writer, and the
 * figures they send are those of the latest calculation.
 */
#include "TaxData_T2042New.h"
#include "OwnedStatementSync.h"
#include "PartnerFields.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_T2042New::TaxData_T2042New() : CTaxData_Form(FROM_FORM, 21)
{
    // The partner arrays stand outside the field macro, so they are registered by hand, after the
    // listed fields to match their place in the record.
    registerFields([this](FieldTable &ft) {
        TAXDATA_T2042NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        registerPartnerFields(ft, partnerName, partnerAddress, partnerShare);
    });
    // A new statement starts as wholly owned, so it is not shared until a lower percentage is
    // entered.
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
    // Limits the percentage to 0 through 100 for the calculation only; the field keeps what was
    // entered.
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = (netBeforeAdjustments + optionalInventory + mandatoryInventory) * pct / 100.0;
    // These two amounts belong to this owner alone and come off after the split: a net of 1000 at
    // 50 percent gives 500, and deductions of 100 leave 400.
    netIncome = yourShare - otherDeductions - homeExpenses;
    farmLossFigure = netIncome.value();
    grossForReturn = grossIncome * pct / 100.0;
    return true;
}
bool TaxData_T2042New::HasSharedComponent()
{
    // The margin absorbs rounding: 99.99 counts as shared, 99.996 as wholly owned.
    return ownershipPercent < 99.995;
}

void TaxData_T2042New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T2042New::t1Identity))
        return;
    // The results depend on this owner's own percentage, so they must be computed again once the
    // figures have changed.
    Calculate01();
}

int TaxData_T2042New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}

int TaxData_T2042New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
