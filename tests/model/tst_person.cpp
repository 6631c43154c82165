#include <QtTest>
#include <QComboBox>
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "DataNewReturnBasic.h"
#include "FormTypes.h"

namespace {
void newReturn(CFamilyTaxData &f, const char *first, const char *last, int marital, int jurisdiction = PROV_NR)
{
    DataNewReturnBasic w;
    w.fld_FirstName = first;
    w.fld_LastName = last;
    w.fld_sin = "046454286";
    w.fld_dob = QDate(1980, 3, 15);
    w.fld_TaxPronv = jurisdiction;
    w.fld_MaritalStatus = marital;
    f.NewData(&w);
}

void setT1(IndividualTaxData *p, const char *role, const QVariant &v)
{
    QVERIFY2(p->getT1() && p->getT1()->setValue(QString::fromLatin1(role), v), role);
}

void setAmounts(IndividualTaxData *p, double total, double net, double taxable, double balance)
{
    setT1(p, "totalIncome", total);
    setT1(p, "netIncome", net);
    setT1(p, "taxableIncome", taxable);
    setT1(p, "balance", balance);
    setT1(p, "refund", balance < 0 ? -balance : 0.0);
    setT1(p, "balanceOwing", balance > 0 ? balance : 0.0);
}
} // namespace

class TestPerson : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CMessageHook::setMode(CMessageHook::Scripted); }
    void cleanup() { CClock::release(); }

    void fieldsByNumber()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_SINGLE);
        CString s;
        QVERIFY(f.getFedStringClaimed(17, s));
        QCOMPARE(QString(s), QStringLiteral("Ann Lee"));
        QVERIFY(f.getFedStringClaimed(1, s));
        QCOMPARE(QString(s), QStringLiteral("046454286"));
        QVERIFY(!f.getFedStringClaimed(13, s));

        double d = 0;
        setT1(f.getTaxpayer(), "infirmChildrenAmount", 0.005);
        QVERIFY(!f.getFedAmountClaimed(367, d));
        QCOMPARE(d, 0.005);
        setT1(f.getTaxpayer(), "infirmChildrenAmount", 12.5);
        QVERIFY(f.getFedAmountClaimed(367, d));

        int i = -1;
        QVERIFY(f.getFedAmountClaimed(10, i));
        QCOMPARE(i, 0);
        QVERIFY(f.getFedAmountClaimed(2, i));
        QCOMPARE(i, 0);
        QVERIFY(f.getFedAmountClaimed(10003, i)); // no T183: 0
        QCOMPARE(i, 0);
        QVERIFY(!f.getFedAmountClaimed(77, i));

        // Two T1 forms: every accessor gives its empty answer.
        f.getTaxpayer()->NewFormDataItem(FORM_T1, 0, true, 0, false);
        QVERIFY(!f.getFedStringClaimed(17, s));
        QVERIFY(!f.getFedAmountClaimed(150, d));
        QVERIFY(!f.getFedAmountClaimed(2, i));
    }

    void t1159OnlyReturnAnswersFromItsMainForm()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_SINGLE, PROV_NR_T1159);
        CString s;
        QVERIFY(f.getFedStringClaimed(17, s));
        QCOMPARE(QString(s), QStringLiteral("Ann Lee"));
        QCOMPARE(QString(f.GetNetfileNameWithoutSuffix()), QStringLiteral("Ann_Lee"));
        // Its own result line, nothing entered yet.
        QCOMPARE(QString(f.GetReturnStatusString(0)),
                 QStringLiteral("[Net Rental Income]=0.00 [Federal Tax]=0.00 [Surtax]=0.00 [Tax Withheld]=0.00 "
                                "[Refund]=0.00"));
    }

    void resultAndStatusLines()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_SINGLE);
        setAmounts(f.getTaxpayer(), 50000, 45000, 44000, -120.5);
        CString tp, sp, fam;
        f.getFamilyResult(tp, sp, fam);
        QCOMPARE(QString(tp), QStringLiteral("Ann [Refund: 120.50]"));
        QVERIFY(sp.isEmpty() && fam.isEmpty());
        QCOMPARE(QString(f.GetReturnStatusString(0)),
                 QStringLiteral("[Total Income]=50000.00 [Net Income]=45000.00 [Taxable Income]=44000.00 [Refund]=120.50"));
        QCOMPARE(QString(f.GetFamilyReturnStatusString()), QString(f.GetReturnStatusString(0)));
        setAmounts(f.getTaxpayer(), 50000, 45000, 44000, 80.25);
        QCOMPARE(QString(f.GetReturnStatusString(0)),
                 QStringLiteral("[Total Income]=50000.00 [Net Income]=45000.00 [Taxable Income]=44000.00 [Balance Due]=80.25"));
        double a = 0, b = 0, c = 0;
        f.GetFamilyReturnStatus(a, b, c);
        QCOMPARE(a, 80.25);
        QCOMPARE(b, 0.0);
        QCOMPARE(c, 80.25);

        // A coupled return whose balances add up to zero.
        CFamilyTaxData other(MODE_NEW_RETURN);
        newReturn(other, "Bob", "Lee", MARITAL_MARRIED);
        QVERIFY(f.CoupleTaxReturn(&other));
        setAmounts(f.getTaxpayer(), 100, 90, 80, 0);
        setAmounts(f.getSpouse(), 10, 9, 8, 0);
        f.getFamilyResult(tp, sp, fam);
        QCOMPARE(QString(tp), QStringLiteral("Ann [Refund: 0.00]"));
        QCOMPARE(QString(sp), QStringLiteral("Bob [Refund: 0.00]"));
        QCOMPARE(QString(fam), QStringLiteral("Family [Refund: 0.00]"));
        QCOMPARE(QString(f.GetReturnStatusString(0)),
                 QStringLiteral("[Total Income]=100.00 [Net Income]=90.00 [Taxable Income]=80.00 [Refund]=0.00"));
        QCOMPARE(QString(f.GetFamilyReturnStatusString()),
                 QStringLiteral("[Total Income]=110.00 [Net Income]=99.00 [Taxable Income]=88.00 [Balance Due]=0.00"));
        setAmounts(f.getSpouse(), 10, 9, 8, 30);
        f.getFamilyResult(tp, sp, fam);
        QCOMPARE(QString(sp), QStringLiteral("Bob [Bal. Due: 30.00]"));
        QCOMPARE(QString(fam), QStringLiteral("Family [Bal. Due: 30.00]"));
    }

    void couplingBringsTheMaritalStatusesTogether_data()
    {
        QTest::addColumn<int>("taxpayer");
        QTest::addColumn<int>("spouse");
        QTest::addColumn<int>("both");
        QTest::newRow("single taxpayer takes the spouse's") << int(MARITAL_SINGLE) << int(MARITAL_COMMON_LAW) << 1;
        QTest::newRow("spouse takes the taxpayer's") << int(MARITAL_COMMON_LAW) << int(MARITAL_MARRIED) << 1;
        QTest::newRow("neither: married") << int(MARITAL_WIDOWED) << int(MARITAL_SINGLE) << 0;
    }
    void couplingBringsTheMaritalStatusesTogether()
    {
        QFETCH(int, taxpayer);
        QFETCH(int, spouse);
        QFETCH(int, both);
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", taxpayer);
        CFamilyTaxData other(MODE_NEW_RETURN);
        newReturn(other, "Bob", "Lee", spouse);
        QVERIFY(f.CoupleTaxReturn(&other));
        QCOMPARE(int(f.getTaxpayer()->GetMaritalStatus()), both);
        QCOMPARE(int(f.getSpouse()->GetMaritalStatus()), both);
        // The other family's return is left as it was.
        QCOMPARE(int(other.getTaxpayer()->GetMaritalStatus()), spouse);
        CString tp, sp;
        f.getFamilyFullName(tp, sp);
        QCOMPARE(QString(tp), QStringLiteral("Ann Lee"));
        QCOMPARE(QString(sp), QStringLiteral("Bob Lee"));
        QCOMPARE(f.GetReturnFileNameWithoutSuffix(), QStringLiteral("Ann_Lee_Bob_Lee"));
    }

    void mailingAddressGoesToTheSpouse()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_MARRIED);
        QCOMPARE(f.SyncMailingAddrToSpouseReturn(), 0);
        CFamilyTaxData other(MODE_NEW_RETURN);
        newReturn(other, "Bob", "Lee", MARITAL_MARRIED);
        QVERIFY(f.CoupleTaxReturn(&other));
        setT1(f.getTaxpayer(), "addressLine1", QStringLiteral("12 Elm Street"));
        setT1(f.getTaxpayer(), "city", QStringLiteral("Lyon"));
        QCOMPARE(f.SyncMailingAddrToSpouseReturn(), 1);
        CTaxData_Form *spouseT1 = f.getSpouse()->getT1();
        QCOMPARE(spouseT1->value(QStringLiteral("addressLine1")).toString(), QStringLiteral("12 Elm Street"));
        QCOMPARE(spouseT1->value(QStringLiteral("city")).toString(), QStringLiteral("Lyon"));
        QVERIFY(f.getTaxpayer()->canBeCoupledReturn());
    }

    void pensionSplitIsWrittenInBothSpouses()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_MARRIED);
        CFamilyTaxData other(MODE_NEW_RETURN);
        newReturn(other, "Bob", "Lee", MARITAL_MARRIED);
        QVERIFY(f.CoupleTaxReturn(&other));
        QVERIFY(!f.setFedAmount(10321, 0, 1500)); // no T1032 yet
        QVERIFY(f.NewFormDataItem(FORM_T1032, 0, true, 0, true));
        QVERIFY(f.setFedAmount(10321, 0, 1500));
        QVERIFY(f.setFedAmount(10322, 1, 0));
        for (IndividualTaxData *p : {f.getTaxpayer(), f.getSpouse()}) {
            CTaxData_Form *t1032 = p->GetFormData(FORM_T1032, false);
            QVERIFY(t1032);
            QCOMPARE(t1032->amount(QStringLiteral("splitAmount")), 1500.0);
            QCOMPARE(t1032->value(QStringLiteral("electionFlag")).toInt(), 1);
        }
        QVERIFY(!f.setFedAmount(999, 1, 1));
    }

    void stemsAndSelector()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "", MARITAL_SINGLE);
        QCOMPARE(QString(f.GetNetfileNameWithoutSuffix()), QStringLiteral("Ann_unknown"));
        setT1(f.getTaxpayer(), "lastName", QStringLiteral("../../etc/passwd"));
        const QString stem = f.GetReturnFileNameWithoutSuffix();
        QVERIFY(!stem.contains(QLatin1Char('/')));
        QVERIFY(!stem.contains(QStringLiteral("..")));
        setT1(f.getTaxpayer(), "lastName", QStringLiteral("Lee"));
        QComboBox box;
        QCOMPARE(f.fillComboBox(&box, false), 1);
        QCOMPARE(box.itemText(0), QStringLiteral("Ann Lee"));
    }

    void filingRecordAndReport()
    {
        CClock::setFixed(QDateTime(QDate(2025, 3, 2), QTime(9, 30, 5)));
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, "Ann", "Lee", MARITAL_SINGLE);
        QString report;
        f.getReport(0, report);
        QCOMPARE(report, QStringLiteral("Ann Lee: (not filed/unknown)  "));
        f.updateFilingStatus(FORM_T1, 1, CString("ABC123"));
        CTaxData_Form *t1 = f.getTaxpayer()->getT1();
        QCOMPARE(t1->value(QStringLiteral("filingStatus")).toInt(), 1);
        QCOMPARE(t1->value(QStringLiteral("confirmationNumber")).toString(), QStringLiteral("ABC123"));
        QCOMPARE(t1->value(QStringLiteral("filingTime")).toString(), QStringLiteral("2025-03-02 09:30:05"));
        report.clear();
        f.getReport(0, report);
        QVERIFY(report.isEmpty());
        // An amended return filed again is status 3 and still not listed.
        setT1(f.getTaxpayer(), "amendedFlag", 1);
        f.updateFilingStatus(FORM_T1, 1, CString("DEF456"));
        QCOMPARE(t1->value(QStringLiteral("filingStatus")).toInt(), 3);
        report.clear();
        f.getReport(0, report);
        QVERIFY(report.isEmpty());
        f.updateFilingStatus(FORM_T1, 0, CString());
        QCOMPARE(t1->value(QStringLiteral("filingStatus")).toInt(), 2);
        f.getReport(0, report);
        QCOMPARE(report, QStringLiteral("Ann Lee: (amended)  "));
    }
};

QTEST_MAIN(TestPerson)
#include "tst_person.moc"
