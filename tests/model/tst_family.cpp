#include <QtTest>
#include <QComboBox>
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "DataNewReturnBasic.h"
#include "CClock.h"
#include "FormTypes.h"

namespace {
// A family with a new single return of the jurisdiction, built as the wizard would.
void newReturn(CFamilyTaxData &f, int jurisdiction, int marital, bool sch3 = false)
{
    DataNewReturnBasic w;
    w.fld_FirstName = "Ann";
    w.fld_LastName = "Lee";
    w.fld_sin = "046454286";
    w.fld_dob = QDate(1980, 1, 1);
    w.fld_TaxPronv = jurisdiction;
    w.fld_MaritalStatus = marital;
    w.fld_bSch3 = sch3;
    f.NewData(&w);
}

// A coupled return: the taxpayer's new return with another family's taxpayer as spouse.
void coupledReturn(CFamilyTaxData &f)
{
    newReturn(f, PROV_NR, MARITAL_MARRIED);
    CFamilyTaxData other(MODE_NEW_RETURN);
    newReturn(other, PROV_NR, MARITAL_MARRIED);
    QVERIFY(f.CoupleTaxReturn(&other));
}

QList<int> typesOf(IndividualTaxData *p)
{
    QList<int> t;
    for (auto *it : p->forms())
        t << it->type;
    std::sort(t.begin(), t.end());
    return t;
}
} // namespace

class TestFamily : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CMessageHook::setMode(CMessageHook::Scripted); }
    void cleanup() { CClock::release(); }

    void onlyTaxpayerAndSpouseCanBeCurrent_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("spouse") << -1 << -1;
        QTest::newRow("taxpayer") << -2 << -2;
        QTest::newRow("below") << -3 << -2;
        QTest::newRow("first empty slot") << 0 << -2;
        QTest::newRow("eleven") << 11 << -2;
        QTest::newRow("twelve") << 12 << -2;
    }
    void onlyTaxpayerAndSpouseCanBeCurrent()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        CFamilyTaxData f(MODE_NEW_RETURN);
        QCOMPARE(f.setCurIndv(index), expected);
        QCOMPARE(f.getCurIndv(), expected);
        QVERIFY(f.getCurIndvTaxData());
        QVERIFY(!f.HasForm(FORM_T1));
    }

    void newSingleReturnHoldsTheRequiredForms_data()
    {
        QTest::addColumn<int>("jurisdiction");
        QTest::addColumn<int>("marital");
        QTest::addColumn<bool>("sch3");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QList<int>>("absent");
        QTest::addColumn<int>("wizards");
        QTest::newRow("non-resident, single")
            << int(PROV_NR) << int(MARITAL_SINGLE) << false
            << QList<int>{FORM_T1, FORM_T1_SUMMARY, FORM_SCH_AB}
            << QList<int>{FORM_T2203, FORM_T1159, FORM_SCH_C, FORM_SCH2, FORM_SCH3, FORM_SCH5, FORM_T183} << 5;
        QTest::newRow("section 217, married, schedule 3 ticked")
            << int(PROV_NR_217) << int(MARITAL_MARRIED) << true
            << QList<int>{FORM_T1, FORM_T1_SUMMARY, FORM_SCH_AB, FORM_SCH_C, FORM_SCH2, FORM_SCH3}
            << QList<int>{FORM_T2203, FORM_T1159} << 5;
        QTest::newRow("non-resident, common-law")
            << int(PROV_NR) << int(MARITAL_COMMON_LAW) << false << QList<int>{FORM_SCH2}
            << QList<int>{FORM_SCH3} << 5;
        QTest::newRow("T1159 only") << int(PROV_NR_T1159) << int(MARITAL_SINGLE) << false
                                    << QList<int>{FORM_T1159}
                                    << QList<int>{FORM_T1, FORM_T1_SUMMARY, FORM_SCH2, FORM_SCH3} << 0;
    }
    void newSingleReturnHoldsTheRequiredForms()
    {
        QFETCH(int, jurisdiction);
        QFETCH(int, marital);
        QFETCH(bool, sch3);
        QFETCH(QList<int>, present);
        QFETCH(QList<int>, absent);
        QFETCH(int, wizards);
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, jurisdiction, marital, sch3);
        IndividualTaxData *tp = f.getTaxpayer();
        QCOMPARE(tp->getProvince(), jurisdiction);
        for (int t : present)
            QVERIFY2(tp->GetCountOfForm(t) == 1, qPrintable(QString::number(t)));
        for (int t : absent)
            QVERIFY2(!tp->HasForm(t), qPrintable(QString::number(t)));
        QCOMPARE(int(tp->wizards().size()), wizards);
        if (jurisdiction == PROV_NR_T1159)
            QCOMPARE(tp->GetCountOfForm(FORM_ALL), 1);
        // A new return stays single, and its spouse return holds nothing.
        QVERIFY(!f.IsCoupledReturn());
        QCOMPARE(f.getSpouse()->GetCountOfForm(FORM_ALL), 0);
        // Reading it back asks for nothing more.
        const int before = tp->GetCountOfForm(FORM_ALL);
        tp->DoSthAfterReading(2);
        QCOMPARE(tp->GetCountOfForm(FORM_ALL), before);
        QCOMPARE(int(tp->wizards().size()), wizards);
    }

    void coupledReturnHoldsBothAndCopiesCompare()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        QVERIFY(f.IsCoupledReturn());
        QCOMPARE(typesOf(f.getSpouse()), typesOf(f.getTaxpayer()));
        QVERIFY(f.getTaxpayer()->IsCoupled() && f.getSpouse()->IsCoupled());

        CFamilyTaxData copy(MODE_NEW_RETURN);
        copy = f;
        QVERIFY(copy == f);
        QVERIFY(!(copy != f));
        QVERIFY(copy.IsCoupledReturn());
        // An edit of the dependants alone is an unsaved change.
        copy.dependants().at(0).m_szFirstName = "Mia";
        QVERIFY(copy != f);
        QVERIFY(copy.softCopy(f));
        QVERIFY(copy == f);

        // De-coupled: the spouse return emptied, the return is single again.
        f.getSpouse()->FreeData();
        QVERIFY(!f.IsCoupledReturn());
        QVERIFY(copy != f);
    }

    void t1032OnACoupledReturnIsGivenToTheOtherPersonOnce()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        f.setCurIndv(CFamilyTaxData::kSpouse);
        QVERIFY(f.NewFormDataItem(FORM_T1032, 0, true, 0, true));
        QCOMPARE(f.getTaxpayer()->GetCountOfForm(FORM_T1032), 1);
        QVERIFY(f.NewFormDataItem(FORM_T1032, 0, true, 0, true));
        QCOMPARE(f.getTaxpayer()->GetCountOfForm(FORM_T1032), 1);
        QCOMPARE(f.getSpouse()->GetCountOfForm(FORM_T1032), 2);

        CFamilyTaxData single(MODE_NEW_RETURN);
        newReturn(single, PROV_NR, MARITAL_MARRIED);
        QVERIFY(single.NewFormDataItem(FORM_T1032, 0, true, 0, true));
        QCOMPARE(single.getSpouse()->GetCountOfForm(FORM_ALL), 0);
    }

    void pensionSplitIsWrittenInBothSpouses()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        QVERIFY(!f.setFedAmount(10321, 0, 1500)); // no T1032 yet
        QVERIFY(f.NewFormDataItem(FORM_T1032, 0, true, 0, true));
        QVERIFY(f.setFedAmount(10321, 0, 1500));
        QVERIFY(f.setFedAmount(10322, 7, 0));
        for (IndividualTaxData *p : {f.getTaxpayer(), f.getSpouse()}) {
            CTaxData_Form *t1032 = p->GetFormData(FORM_T1032, false);
            QVERIFY(t1032);
            QCOMPARE(t1032->amount(QStringLiteral("splitAmount")), 1500.0);
            QCOMPARE(t1032->value(QStringLiteral("electionFlag")).toInt(), 1);
        }
        QVERIFY(!f.setFedAmount(999, 1, 1));
    }

    void signatureFieldsAndFilingRecordsOfTheFilingForms()
    {
        CClock::setFixed(QDateTime(QDate(2025, 3, 2), QTime(9, 30, 5)));
        CFamilyTaxData f(MODE_NEW_RETURN);
        newReturn(f, PROV_NR, MARITAL_SINGLE);
        QVERIFY(!f.setFedString(10002, CString("req-1")));
        CTaxData_Form *t183 = f.GetFormData(FORM_T183, true);
        CTaxData_Form *rc71 = f.GetFormData(FORM_RC71, true);
        QVERIFY(f.setFedString(10002, CString("req-1")));
        QVERIFY(f.setFedString(10005, CString("req-2")));
        QVERIFY(!f.setFedString(10003, CString("x")));
        QCOMPARE(t183->value(QStringLiteral("esignRequestId")).toString(), QStringLiteral("req-1"));
        QCOMPARE(rc71->value(QStringLiteral("esignRequestId")).toString(), QStringLiteral("req-2"));
        int signedFlag = -1;
        QVERIFY(f.getFedAmountClaimed(10003, signedFlag));
        QCOMPARE(signedFlag, 0);
        t183->setValue(QStringLiteral("signDate"), QDate(2025, 3, 1));
        QVERIFY(f.getFedAmountClaimed(10003, signedFlag));
        QCOMPARE(signedFlag, 1);
        QVERIFY(f.getFedAmountClaimed(10004, signedFlag)); // no T1013
        QCOMPARE(signedFlag, 0);

        CTaxData_Form *t1135 = f.GetFormData(FORM_T1135, true);
        t1135->setValue(QStringLiteral("amended"), 1);
        f.updateFilingStatus(FORM_T1135, 1, CString("CONF1"));
        QCOMPARE(t1135->value(QStringLiteral("filingStatus")).toInt(), 3);
        QCOMPARE(t1135->value(QStringLiteral("confirmation")).toString(), QStringLiteral("CONF1"));
        QCOMPARE(t1135->value(QStringLiteral("filingTime")).toString(), QStringLiteral("2025-03-02 09:30:05"));

        CTaxData_Form *t1013 = f.GetFormData(FORM_T1013, true);
        f.updateFilingStatus(FORM_T1013, 1, CString("OK7"));
        QCOMPARE(t1013->value(QStringLiteral("filingStatus")).toInt(), 1);
        QCOMPARE(t1013->value(QStringLiteral("confirmation")).toString(), QStringLiteral("OK7"));
        // A failure after a success leaves the success in place.
        f.updateFilingStatus(FORM_T1013, 0, CString("refused"));
        QCOMPARE(t1013->value(QStringLiteral("filingStatus")).toInt(), 1);
        QVERIFY(t1013->value(QStringLiteral("message")).toString().isEmpty());

        CTaxData_Form *pad = f.GetFormData(FORM_T185, true);
        f.updateFilingStatus(FORM_T185, 0, CString("no"));
        QVERIFY(pad->value(QStringLiteral("note")).toString().isEmpty());
        f.updateFilingStatus(FORM_T185, 1, CString("P-9"));
        QCOMPARE(pad->value(QStringLiteral("confirmation")).toString(), QStringLiteral("P-9"));
        QCOMPARE(pad->value(QStringLiteral("sentDate")).toDate(), QDate(2025, 3, 2));
        QCOMPARE(pad->value(QStringLiteral("note")).toString(),
                 QStringLiteral("You sent a PAD at 2025-03-02 09:30:05, confirmation number [P-9]."));
    }

    void provinceChangeTakesOnlyThisEditionsJurisdictions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("taken");
        for (int c = 0; c <= 13; ++c)
            QTest::addRow("code %d", c) << c << false;
        QTest::newRow("14") << 14 << true;
        QTest::newRow("15") << 15 << true;
        QTest::newRow("16") << 16 << true;
        QTest::newRow("17") << 17 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void provinceChangeTakesOnlyThisEditionsJurisdictions()
    {
        QFETCH(int, code);
        QFETCH(bool, taken);
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        const QList<int> tpForms = typesOf(f.getTaxpayer());
        const QList<int> spForms = typesOf(f.getSpouse());
        QCOMPARE(f.ChangeProvince(PROV_NR, ENUMTYPE_PROVINCE(code), 1), taken);
        const int expected = taken ? code : int(PROV_NR);
        QCOMPARE(f.getTaxpayer()->getProvince(), expected);
        QCOMPARE(f.getSpouse()->getProvince(), expected);
        QCOMPARE(f.getTaxpayer()->getProvMgrs().getMainProvince(), ENUMTYPE_PROVINCE(expected));
        // No form is added or lost either way.
        QCOMPARE(typesOf(f.getTaxpayer()), tpForms);
        QCOMPARE(typesOf(f.getSpouse()), spForms);
    }

    void sharingFindsTheTwinByIdAndUnsharingCreatesNothing()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        IndividualTaxData *tp = f.getTaxpayer();
        IndividualTaxData *sp = f.getSpouse();
        STRUCT_FORMDATA_ITEM_2004 *mine = tp->NewFormDataItem(FORM_T776, 0, true, 0, true);
        STRUCT_FORMDATA_ITEM_2004 *unrelated = sp->NewFormDataItem(FORM_T776, 0, true, 0, true);
        STRUCT_FORMDATA_ITEM_2004 *twin = sp->NewFormDataItem(FORM_T776, 0, true, 0, true);

        // Linked to the given item, not to the first form of the type.
        f.ShareTaxFormWithSpouse(mine->pForm, twin->id);
        QCOMPARE(mine->sharedId, twin->id);
        QCOMPARE(twin->sharedId, mine->id);
        QCOMPARE(unrelated->sharedId, 0);
        QVERIFY(f.IsTaxFormSharedWithSpouse(mine->pForm));

        // An ID that names no form of the type links nothing.
        STRUCT_FORMDATA_ITEM_2004 *other = tp->NewFormDataItem(FORM_T776, 0, true, 0, true);
        f.ShareTaxFormWithSpouse(other->pForm, 4711);
        QCOMPARE(other->sharedId, 0);

        // Other ID 0 makes a linked copy in the spouse's return.
        const int spForms = sp->GetCountOfForm(FORM_T776);
        f.ShareTaxFormWithSpouse(other->pForm, 0);
        QCOMPARE(sp->GetCountOfForm(FORM_T776), spForms + 1);
        STRUCT_FORMDATA_ITEM_2004 *copy = sp->FindFormItemById(other->sharedId);
        QVERIFY(copy);
        QCOMPARE(copy->sharedId, other->id);
        QVERIFY(!copy->pForm->IsDifferent(other->pForm));

        // An edit of either twin reaches the other through its linked ID, and
        // no unrelated statement of the same type.
        const double unrelatedRents = unrelated->pForm->amount(QStringLiteral("grossRents"));
        QVERIFY(other->pForm->setValue(QStringLiteral("grossRents"), 24000.0));
        sp->FindFormItemById(other->sharedId)->pForm->SyncSharedCopy(other->pForm);
        QCOMPARE(copy->pForm->amount(QStringLiteral("grossRents")), 24000.0);
        QVERIFY(copy->pForm->setValue(QStringLiteral("grossRents"), 18000.0));
        tp->FindFormItemById(copy->sharedId)->pForm->SyncSharedCopy(copy->pForm);
        QCOMPARE(other->pForm->amount(QStringLiteral("grossRents")), 18000.0);
        QCOMPARE(unrelated->pForm->amount(QStringLiteral("grossRents")), unrelatedRents);
        QCOMPARE(twin->pForm->amount(QStringLiteral("grossRents")), unrelatedRents);

        const int before = sp->GetCountOfForm(FORM_ALL);
        f.UnShareTaxFormWithSpouse(mine->pForm);
        QCOMPARE(mine->sharedId, 0);
        QCOMPARE(twin->sharedId, 0);
        QCOMPARE(copy->sharedId, other->id);
        QCOMPARE(sp->GetCountOfForm(FORM_ALL), before);
        // Un-sharing a form whose twin is gone creates nothing either.
        sp->RemoveFormData(copy->pForm, true, false);
        f.UnShareTaxFormWithSpouse(other->pForm);
        QCOMPARE(other->sharedId, 0);
        QCOMPARE(sp->GetCountOfForm(FORM_ALL), before - 1);
    }

    void childCareIsSyncedFromTheCurrentPerson()
    {
        CFamilyTaxData single(MODE_NEW_RETURN);
        newReturn(single, PROV_NR, MARITAL_MARRIED);
        QCOMPARE(single.SyncT778ToSpouseReturn(), 0);

        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        CTaxData_Form *mine = f.getTaxpayer()->GetFormData(FORM_T778, true);
        QCOMPARE(f.SyncT778ToSpouseReturn(), 1);
        CTaxData_Form *theirs = f.getSpouse()->GetFormData(FORM_T778, true);
        QVERIFY(mine && theirs);
        QVERIFY(mine->setValue(QStringLiteral("childCareDeduction"), 3200.0));
        QVERIFY(mine->setValue(QStringLiteral("higherIncomeIndicator"), 1));
        QCOMPARE(f.SyncT778ToSpouseReturn(), 0);
        QCOMPARE(theirs->amount(QStringLiteral("spouseChildCareDeduction")), 3200.0);
        QCOMPARE(theirs->value(QStringLiteral("spouseHigherIncome")).toInt(), 1);
        QCOMPARE(mine->amount(QStringLiteral("spouseChildCareDeduction")), 0.0);
    }

    void slipSharingLinksByIdAndIgnoresAnUnnumberedSlip()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        coupledReturn(f);
        IndividualTaxData *tp = f.getTaxpayer();
        IndividualTaxData *sp = f.getSpouse();
        STRUCT_SLIPDATA_ITEM_2004 *t5 = tp->NewSlipData(SLIP_T5, 0, 0);
        f.ShareTaxSlipWithSpouse(t5->pSlip, 0);
        STRUCT_SLIPDATA_ITEM_2004 *copy = sp->FindSlipItemById(t5->sharedId);
        QVERIFY(copy);
        QCOMPARE(copy->sharedId, t5->id);
        QVERIFY(f.IsTaxSlipSharedWithSpouse(t5->pSlip));

        STRUCT_SLIPDATA_ITEM_2004 *noId = tp->NewSlipData(SLIP_T3, 0, 0);
        noId->id = 0;
        const int slips = sp->GetCountOfSlip(SLIP_T3);
        f.ShareTaxSlipWithSpouse(noId->pSlip, 0);
        QCOMPARE(noId->sharedId, 0);
        QCOMPARE(sp->GetCountOfSlip(SLIP_T3), slips);

        // A T4 is not sharable.
        STRUCT_SLIPDATA_ITEM_2004 *t4 = tp->NewSlipData(SLIP_T4, 0, 0);
        f.ShareTaxSlipWithSpouse(t4->pSlip, 0);
        QCOMPARE(t4->sharedId, 0);
        QCOMPARE(sp->GetCountOfSlip(SLIP_T4), 0);

        f.UnShareTaxSlipWithSpouse(t5->pSlip);
        QCOMPARE(t5->sharedId, 0);
        QCOMPARE(copy->sharedId, 0);
        QCOMPARE(sp->GetCountOfSlip(SLIP_T5), 1);
    }

    void shortResultLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("line");
        QTest::newRow("refund") << "Ann" << -120.5 << "Ann [Refund: 120.50]";
        QTest::newRow("zero") << "Ann" << 0.0 << "Ann [Refund: 0.00]";
        QTest::newRow("due") << "Family" << 12.0 << "Family [Bal. Due: 12.00]";
        QTest::newRow("accented") << QString::fromUtf8("Zoë") << 3.456 << QString::fromUtf8("Zoë [Bal. Due: 3.46]");
    }
    void shortResultLines()
    {
        QFETCH(QString, name);
        QFETCH(double, balance);
        QFETCH(QString, line);
        CString out;
        getShortResult(name, balance, out);
        QCOMPARE(QString(out), line);
    }

    void statusWithoutAMainForm()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        f.getTaxpayer()->setProvince(PROV_NR);
        QCOMPARE(QString(f.GetReturnStatusString(0)), QStringLiteral("No tax return is opened."));
        QCOMPARE(QString(f.GetFamilyReturnStatusString()), QStringLiteral("No tax return is opened."));
        CFamilyTaxData t1159(MODE_NEW_RETURN);
        newReturn(t1159, PROV_NR_T1159, MARITAL_SINGLE);
        QVERIFY(QString(t1159.GetReturnStatusString(0)).startsWith(QStringLiteral("[Net Rental Income]=0.00 ")));
        QString report;
        f.getReport(0, report);
        QVERIFY(report.isEmpty());
    }

    void selectorOnASingleReturn()
    {
        CFamilyTaxData f(MODE_NEW_RETURN);
        f.getTaxpayer()->setProvince(PROV_NR);
        QComboBox box;
        box.addItem(QStringLiteral("stale"));
        QCOMPARE(f.fillComboBox(&box, false), 1);
        QCOMPARE(box.itemText(0), QStringLiteral("(self)"));
        QCOMPARE(box.itemData(0).toInt(), -2);
        QCOMPARE(f.getCurIndv(), -2);
        // Asking for the spouse of a single return keeps one entry and makes the spouse current.
        QCOMPARE(f.fillComboBox(&box, true), 1);
        QCOMPARE(f.getCurIndv(), -1);
    }

    void testPrintReturnIsOfThisEdition()
    {
        CFamilyTaxData f(MODE_FROM_FILE);
        f.CreateTestPrintFile();
        IndividualTaxData *tp = f.getTaxpayer();
        QCOMPARE(tp->getProvince(), int(PROV_NR));
        QVERIFY(tp->HasForm(FORM_T1));
        QVERIFY(tp->HasForm(FORM_T1_SUMMARY));
        QVERIFY(!tp->HasForm(FORM_UNUSED_2)); // expired types are left out
        QSet<int> ids;
        for (auto *it : tp->forms())
            ids.insert(it->id);
        QCOMPARE(ids.size(), tp->GetCountOfForm(FORM_ALL));
        QVERIFY(CMessageHook::shown().isEmpty());
    }
};

QTEST_MAIN(TestFamily)
#include "tst_family.moc"
