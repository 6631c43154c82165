/*
 * Works out a business or professional statement in one pass: gross income, less cost of goods and
 * expenses, times the owner's percentage, then the adjustments that belong to the owner alone. The
 * regular net is stored first, two alternatives are built on it, and getNetIncome picks among the
 * three, so these fields must be current before it is called. Calculate, the test values and a
 * successful sync with the twin run through Calculate01.
 */
#include "TaxData_T2125_New.h"
#include "OwnedStatementSync.h"
#include "CFormTestValues.h"
#include "PartnerFields.h"
#include "NetfileWriters.h"

TaxData_T2125_New::TaxData_T2125_New(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_T2125_NEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        registerPartnerFields(ft, partnerName, partnerAddress, partnerShare);
        TAXDATA_T2125_NEW_MORE_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    ownershipPercent = 100.0;
}

void TaxData_T2125_New::GetDisplayName(CString &out)
{
    out = businessName.value().trimmed();
    // The description stands in for a blank name; out stays empty when both are blank.
    if (out.isEmpty())
        out = businessDescription.value().trimmed();
}

void TaxData_T2125_New::Calculate()
{
    Calculate01();
}

void TaxData_T2125_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    kind = 0;
    professionalIndicator = 0;
    placementAgency = 0;
    eiElection = 0;
    altResultFlag = 0;
    altChoice = 0;
    grossSales = 86000.0;
    otherIncome = 1200.0;
    openingInventory = 4000.0;
    purchases = 21000.0;
    closingInventory = 5000.0;
    ccaClaimed = 1800.0;
    gstRebate = 0.0;
    otherDeductions = 0.0;
    homeExpenses = 1400.0;
    for (int i = 0; i < 3; ++i)
        partnerShare[i] = 0.0;
    fiscalStart = QDate(2024, 1, 1);
    fiscalEnd = QDate(2024, 12, 31);
    Calculate();
}

bool TaxData_T2125_New::Calculate01()
{
    grossIncome = grossSales + otherIncome;
    costOfGoodsSold = openingInventory + purchases - closingInventory;
    grossProfit = grossIncome - costOfGoodsSold;
    totalExpenses = advertising + mealsEntertainment + insurance + interest + officeExpenses + supplies
                    + professionalFees + rent + salaries + travel + telephoneUtilities + motorVehicle
                    + otherExpenses + ccaClaimed;
    netBeforeAdjustments = grossProfit - totalExpenses;
    const double pct = qBound(0.0, ownershipPercent.value(), 100.0);
    yourShare = netBeforeAdjustments * pct / 100.0;
    // Example: a share of 1,000 with no rebate or deductions and 1,400 of home expenses allows
    // 1,000 and leaves 0. With a share of -500 no home expenses are allowed and the loss of 500
    // stands.
    const double beforeHome = yourShare + gstRebate - otherDeductions;
    // Business-use-of-home expenses may bring the income to nil but not below.
    homeExpensesAllowed = qBound(0.0, homeExpenses.value(), qMax(0.0, beforeHome));
    regularNetIncome = beforeHome - homeExpensesAllowed;
    altResult1 = regularNetIncome + altFigure1;
    altResult2 = regularNetIncome + altFigure2;
    // Read after altResult1 and altResult2 are set, since getNetIncome returns one of them when
    // altResultFlag is not 0. The field that kind does not select gets 0, so a changed kind leaves
    // no earlier net behind.
    const double net = getNetIncome();
    netBusinessIncome = kind == 0 ? net : 0.0;
    netProfessionalIncome = kind != 0 ? net : 0.0;
    return true;
}

double TaxData_T2125_New::getNetIncome() const
{
    if (altResultFlag == 0)
        return regularNetIncome;
    return altChoice == 0 ? altResult1 : altResult2;
}
bool TaxData_T2125_New::HasSharedComponent()
{
    // The margin under 100 keeps a tiny rounding difference from counting as co-ownership: 99.99
    // is shared, 99.996 is not.
    return ownershipPercent < 99.995;
}

void TaxData_T2125_New::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!syncOwnedStatement(*this, changedTwin, &TaxData_T2125_New::t1Identity))
        return;
    Calculate01();
}

int TaxData_T2125_New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}

int TaxData_T2125_New::WriteFreeData(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
