#include "TaxData_T1KSNew.h"
#include "TaxParams2024.h"
#include <cmath>

using P = TaxParams2024;

TaxData_T1KSNew::TaxData_T1KSNew(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_T1KSNEW_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
        ft.section("Credits and schedules");
        for (int i = 0; i < kCreditCount; ++i)
            ft.add(credits[i], ft.indexedName("credit", i + 1), "", "Credit amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kFurtherCount; ++i)
            ft.add(further[i], ft.indexedName("further", i + 1), "", "Further amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch2Count; ++i)
            ft.add(sch2[i], ft.indexedName("sch2Amount", i + 1), "", "Schedule 2 amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch3Count; ++i)
            ft.add(sch3[i], ft.indexedName("sch3Amount", i + 1), "", "Schedule 3 amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch7Count; ++i)
            ft.add(sch7[i], ft.indexedName("sch7Amount", i + 1), "", "Schedule 7 amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch7IntCount; ++i)
            ft.add(sch7Ints[i], ft.indexedName("sch7Int", i + 1), "", "Schedule 7 value", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch9Count; ++i)
            ft.add(sch9[i], ft.indexedName("sch9Amount", i + 1), "", "Schedule 9 amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kSch11Count; ++i)
            ft.add(sch11[i], ft.indexedName("sch11Amount", i + 1), "", "Schedule 11 amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kT1ACount; ++i)
            ft.add(t1a[i], ft.indexedName("t1aAmount", i + 1), "", "Loss carry-back amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kZeroCount; ++i)
            ft.add(zeroed[i], ft.indexedName("zeroed", i + 1), "", "Amount", FD_Calculated | FD_Hidden);
        ft.section("Multiple jurisdictions");
        for (int i = 0; i < kProvAmountCount; ++i)
            ft.add(provAmounts[i], ft.indexedName("provAmount", i + 1), "", "Jurisdiction amount", FD_Calculated | FD_Hidden);
        for (int i = 0; i < kProvIntCount; ++i)
            ft.add(provInts[i], ft.indexedName("provInt", i + 1), "", "Jurisdiction value", FD_Calculated | FD_Hidden);
    });
}

void TaxData_T1KSNew::resetT1Part()
{
    const CString pw = password.value();
    const int ccb = ccbOwnEntry;
    const int cai = caiFlag;
    clearFields();
    password = pw;
    ccbOwnEntry = ccb;
    caiFlag = cai;
    provPartMarker = -1;
}

void TaxData_T1KSNew::Calculate01()
{
    refund = balance < 0 ? P::cents(-balance) : 0.0;
    balanceOwing = balance > 0 ? P::cents(balance) : 0.0;
    noBalanceFlag = !isPresent(balance) ? 1 : 0;
    averageTaxRate = isNonZero(totalIncome) ? P::cents(totalPayable / totalIncome * 100.0) : 0.0;
    if (rrspLimitNextYear < 0)
        rrspLimitNextYear = 0.0;
}

void TaxData_T1KSNew::GetDisplayName(CString &out)
{
    switch (getType()) {
    case 159: out = QStringLiteral("T1 Summary (amended return)"); break;
    case 165: out = QStringLiteral("T1 Summary (last year)"); break;
    default: out = QStringLiteral("T1 Summary"); break;
    }
}

void TaxData_T1KSNew::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    password.clear();
    jurisdiction = 14;
    sin = "046454286";
    firstName = "Marie";
    lastName = "Tremblay";
    fullName = "Marie Tremblay";
    dateOfBirth = QDate(1958, 6, 14);
    spouseDateOfBirth = QDate();
    t1aDate = QDate(2025, 3, 1);
    ccbOwnEntry = 0;
    caiFlag = 0;
    provPartMarker = -1;
}

std::vector<const char *> TaxData_T1KSNew::pageLeadFields() const
{
    return {"totalIncome",       "netIncome",        "taxableIncome", "netFederalTax", "nonResidentSurtax",
            "totalPayable",      "totalTaxDeducted", "refund",        "balanceOwing"};
}

QString TaxData_T1KSNew::pageLeadTitle() const
{
    return QStringLiteral("Result of the return");
}
