// Filling a return from the fixture download: everything, only the T4s, an
// empty download, and a second fill that must give the same return as the
// first (slips, the T2125 and the Schedule 3 rows of the first fill replaced,
// not doubled).
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "DataAFR.h"
#include "IndividualTaxData.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch7.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TddAutoFill.h"
#include "support/FamilyHolder.h"
#include <QtTest>
#include <memory>

namespace {
QByteArray fixture()
{
    QFile f(qEnvironmentVariable("CORVELLA_TEST_DATA", QStringLiteral(CORVELLA_SOURCE_DIR "/tests/data"))
            + QStringLiteral("/cradata/afr_item.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<TDDTaxDataOnePerson> readFixture()
{
    auto rec = std::make_unique<TDDTaxDataOnePerson>(2024);
    CString message;
    if (rec->parseXMLText(fixture().toStdString(), message) != 0)
        return nullptr;
    return rec;
}

// A return with a T4 the user entered, a T4 and a T5 of an earlier fill
// (flag 1), two Schedule 3 rows of the user and a last-year amounts record.
const char *kReturn = R"(jurisdiction 14
form 1
set sin 046454286
slip 1
set box14 30000
slip 1 flags=1
set box14 100
slip 8 flags=1
set box13 5
form 4
set equityRowCount 2
set equityRowAmount 2
set units01 10
set description01 "Fund A"
set proceeds01 1000
set adjustedCost01 800
set units02 20
set description02 "Fund B"
set proceeds02 2000
set adjustedCost02 2500
)";

Family makeReturn()
{
    Family f = buildFamily(QString::fromLatin1(kReturn));
    if (f)
        f->getTaxpayer()->GetWizData(WIZ_LAST_YEAR, true);
    return f;
}

// The slips as "type:flags:box14" lines (box14 only where the slip has one),
// in list order.
QStringList slipLines(IndividualTaxData &p)
{
    QStringList out;
    for (STRUCT_SLIPDATA_ITEM_2004 *s : p.slips()) {
        QString line = QStringLiteral("%1:%2").arg(s->type).arg(s->pSlip->getFlags());
        if (s->type == SLIP_T4)
            line += QStringLiteral(":%1").arg(s->pSlip->amount("box14"));
        out << line;
    }
    return out;
}

// Everything a fill writes, field by field, without the items' IDs; the
// forms in type order (a T2125 made again goes to the end of the list).
QStringList describe(IndividualTaxData &p)
{
    QStringList out;
    for (STRUCT_SLIPDATA_ITEM_2004 *s : p.slips()) {
        QStringList f;
        for (const FieldDecl &d : s->pSlip->fieldDecls())
            f << s->pSlip->fieldOf(d)->toText();
        out << QStringLiteral("slip %1 %2 %3").arg(s->type).arg(s->pSlip->getFlags()).arg(f.join('|'));
    }
    QStringList forms;
    for (STRUCT_FORMDATA_ITEM_2004 *it : p.forms()) {
        QStringList f;
        for (const FieldDecl &d : it->pForm->fieldDecls())
            f << it->pForm->fieldOf(d)->toText();
        if (auto *s3 = dynamic_cast<TaxData_Sch3 *>(it->pForm))
            for (int i = 0; i < TaxData_Sch3::kMaxEquityRows; ++i)
                f << s3->description[i].toText() + QString::number(s3->description[i].attributes())
                        + s3->units[i].toText() + s3->proceeds[i].toText() + s3->adjustedCost[i].toText();
        forms << QStringLiteral("form %1 %2 %3").arg(it->type, 4).arg(it->pForm->getFlags()).arg(f.join('|'));
    }
    forms.sort();
    return out + forms;
}

template <typename T> T *single(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return dynamic_cast<T *>(p.singleForm(type));
}
} // namespace

class TestTddAutoFill : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { CClock::setFixed(QDateTime(QDate(2025, 3, 14), QTime(9, 30))); }
    void cleanup() { CClock::release(); }

    void fillEverything()
    {
        auto rec = readFixture();
        QVERIFY(rec);
        Family f = makeReturn();
        QVERIFY(f);
        IndividualTaxData &p = *f->getTaxpayer();
        DataAFR all;
        all.fld_iFillOption = 0;
        QCOMPARE(TddAutoFill::AutoFillReturn(*f, *rec, &all), 0);

        // the earlier fill's T4 and T5 are gone, the user's T4 stays first;
        // then one marked slip per slip record, in the record's order: 18 of
        // the fixture's 21 slips (the T5008 and the RRSP receipt make none,
        // the T4PS has no record kind)
        QCOMPARE(slipLines(p), QStringList({"1:0:30000", "1:1:52000", "2:1", "3:1", "4:1", "5:1", "6:1", "7:1", "8:1",
                                            "9:1", "11:1", "13:1", "17:1", "18:1", "21:1", "22:1", "23:1", "25:1",
                                            "26:1"}));

        // T1204 box 82 + box 84 = 15000 + 2500
        auto *t2125 = single<TaxData_T2125_New>(p, FORM_T2125);
        QVERIFY(t2125);
        QVERIFY(t2125->isAutoFilled());
        QCOMPARE(QString(t2125->businessDescription), QString("Government Service Contract"));
        QCOMPARE(int(t2125->professionalIndicator), 0);
        QCOMPARE(double(t2125->grossIncome), 17500.0);

        // the T5008 after the user's two rows
        auto *s3 = single<TaxData_Sch3>(p, FORM_SCH3);
        QVERIFY(s3);
        QCOMPARE(int(s3->equityRowCount), 3);
        QCOMPARE(double(s3->equityRowAmount), 3.0);
        QCOMPARE(QString(s3->description[0]), QString("Fund A"));
        QCOMPARE(QString(s3->description[1]), QString("Fund B"));
        QCOMPARE(QString(s3->description[2]), QString("ACME CORP"));
        QCOMPARE(double(s3->units[2]), 100.0);
        QCOMPARE(double(s3->adjustedCost[2]), 4500.0);
        QCOMPARE(double(s3->proceeds[2]), 5200.0);

        // one own-plan receipt of 4000 this year; limit 18500, unused 500
        auto *s7 = single<TaxData_Sch7>(p, FORM_SCH7);
        QVERIFY(s7);
        QCOMPARE(double(s7->ownPlanCurrent), 4000.0);
        QCOMPARE(double(s7->ownPlanPrior), 0.0);
        QCOMPARE(double(s7->spousalPlanCurrent), 0.0);
        QCOMPARE(double(s7->spousalPlanPrior), 0.0);
        QCOMPARE(double(s7->unusedContributions), 500.0);
        QCOMPARE(double(s7->deductionLimitNoa), 18500.0);

        // tuition of 2023: federal 4200, provincial 3900; training limit 750
        auto *s11 = single<TaxData_Sch11>(p, FORM_SCH11);
        QVERIFY(s11);
        QCOMPARE(double(s11->carryForward), 4200.0);
        QCOMPARE(double(s11->ctcLimit), 750.0);

        auto *last = dynamic_cast<TaxData_LastYearAmounts *>(p.GetWizData(WIZ_LAST_YEAR, false));
        QVERIFY(last);
        QCOMPARE(double(last->fedTuitionCF), 4200.0);
        QCOMPARE(double(last->provTuitionCF), 3900.0);
        QCOMPARE(double(last->hbpRepayment), 1100.0); // the 2024 repayment, not 2023's 1000
        QCOMPARE(double(last->llpRepayment), 250.0);
        QCOMPARE(double(last->unusedRrspContrib), 500.0);
        QCOMPARE(double(last->rrspDeductionLimit), 18500.0);

        auto *t1 = single<TaxData_T1New>(p, FORM_T1);
        QVERIFY(t1);
        QCOMPARE(double(t1->instalmentsPaid), 1200.0);
        QCOMPARE(double(t1->tuitionOther), 4200.0);
        QCOMPARE(double(t1->provTuitionCarryForward), 3900.0);
        QCOMPARE(double(t1->hbpRepaymentRequired), 1100.0);
        QCOMPARE(double(t1->llpRepaymentRequired), 250.0);
        QCOMPARE(double(t1->lastYearAmount1), 1100.0);
        QCOMPARE(double(t1->lastYearAmount2), 250.0);
        QCOMPARE(int(t1->autofillIndicator), 1);
        QCOMPARE(QDate(t1->autofillDate), QDate(2025, 3, 14));
    }

    // A second fill with the same options replaces what the first made.
    void fillTwiceGivesTheSameReturn_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("everything") << 0;
        QTest::newRow("T4 only") << 1;
    }
    void fillTwiceGivesTheSameReturn()
    {
        QFETCH(int, option);
        auto rec = readFixture();
        QVERIFY(rec);
        Family f = makeReturn();
        QVERIFY(f);
        DataAFR opt;
        opt.fld_iFillOption = option;
        opt.fld_bT4 = true;
        TddAutoFill::AutoFillReturn(*f, *rec, &opt);
        const QStringList first = describe(*f->getTaxpayer());
        TddAutoFill::AutoFillReturn(*f, *rec, &opt);
        QCOMPARE(describe(*f->getTaxpayer()), first);
        if (option == 0) {
            QCOMPARE(f->getTaxpayer()->GetCountOfForm(FORM_T2125), 1);
            QCOMPARE(int(single<TaxData_Sch3>(*f->getTaxpayer(), FORM_SCH3)->equityRowCount), 3);
        }
    }

    // Only "T4": the earlier fill's T4 is replaced, its T5 stays, nothing
    // else is written but the auto-fill mark of the T1.
    void onlyT4()
    {
        auto rec = readFixture();
        QVERIFY(rec);
        Family f = makeReturn();
        QVERIFY(f);
        IndividualTaxData &p = *f->getTaxpayer();
        DataAFR opt;
        opt.fld_iFillOption = 1;
        opt.fld_bT4 = true;
        QVERIFY(opt.allowApplySlip(SLIP_T4));
        QVERIFY(!opt.allowApplySlip(SLIP_T5013));
        QVERIFY(!opt.allowTuition());
        TddAutoFill::AutoFillReturn(p, *rec, &opt);
        QCOMPARE(slipLines(p), QStringList({"1:0:30000", "8:1", "1:1:52000"}));
        QCOMPARE(p.GetCountOfForm(FORM_T2125), 0);
        QCOMPARE(p.GetCountOfForm(FORM_SCH7), 0);
        QCOMPARE(int(single<TaxData_Sch3>(p, FORM_SCH3)->equityRowCount), 2);
        auto *t1 = single<TaxData_T1New>(p, FORM_T1);
        QCOMPARE(double(t1->instalmentsPaid), 0.0);
        QCOMPARE(int(t1->autofillIndicator), 1);
        QCOMPARE(QDate(t1->autofillDate), QDate(2025, 3, 14));
    }

    // "Only the following" with nothing ticked answers no to every query;
    // "all" answers yes also to a type without a box.
    void optionQueries()
    {
        DataAFR none;
        none.fld_iFillOption = 1;
        DataAFR all;
        all.fld_iFillOption = 0;
        for (int t = 1; t <= 26; ++t) {
            QVERIFY(!none.allowApplySlip(ENUMTYPE_SLIP(t)));
            QVERIFY(all.allowApplySlip(ENUMTYPE_SLIP(t)));
        }
        QVERIFY(!none.allowTuition() && !none.allowInstalment() && !none.allowHBPLLP() && !none.allowRRSPLimit()
                && !none.allowRRSPContribution());
        QVERIFY(all.allowTuition() && all.allowInstalment() && all.allowHBPLLP() && all.allowRRSPLimit()
                && all.allowRRSPContribution());
        // the initial -1 counts as "only the ticked items"
        QVERIFY(!DataAFR().allowApplySlip(SLIP_T4));
    }

    // Receipts: an indicator of 1 is spousal, 0, 0.05 or none is own; sums
    // all below 0.009 leave Schedule 7 alone.
    void rrspReceipts_data()
    {
        QTest::addColumn<QStringList>("receipts"); // indicator:prior:current
        QTest::addColumn<QList<double>>("s7");     // own prior, own current, spousal prior, spousal current; empty: none
        QTest::newRow("own and empty spousal") << QStringList({"0::250", "1:0:0"}) << QList<double>{0, 250, 0, 0};
        QTest::newRow("0.05 and none are own, 1 spousal")
            << QStringList({"0.05:10:20", ":1:2", "1:100:200"}) << QList<double>{11, 22, 100, 200};
        QTest::newRow("all below 0.009") << QStringList({"0:0.004:0.001"}) << QList<double>{};
    }
    void rrspReceipts()
    {
        QFETCH(QStringList, receipts);
        QFETCH(QList<double>, s7);
        QByteArray slips;
        for (const QString &r : receipts) {
            const QStringList v = r.split(':');
            slips += "<RRSPContributionReceiptSlip><TaxYear>2024</TaxYear>";
            if (!v[0].isEmpty())
                slips += "<RRSPSpouseContributionIndicator>" + v[0].toLatin1() + "</RRSPSpouseContributionIndicator>";
            slips += "<PriorYearRRSPContributionAmount>" + v[1].toLatin1()
                + "</PriorYearRRSPContributionAmount><CurrentYearRRSPContributionAmount>" + v[2].toLatin1()
                + "</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>";
        }
        const QByteArray xml = "<ns2:IndividualIncomeTaxDataItem xmlns:ns2=\"urn:x\"><IndividualTaxpayerIdentifier>ab"
                               "</IndividualTaxpayerIdentifier><Slips>"
            + slips + "</Slips></ns2:IndividualIncomeTaxDataItem>";
        TDDTaxDataOnePerson rec(2024);
        CString msg;
        QCOMPARE(rec.parseXMLText(xml.toStdString(), msg), 0);
        Family f = buildFamily(QStringLiteral("jurisdiction 14\nform 1\n"));
        QVERIFY(f);
        DataAFR opt;
        opt.fld_iFillOption = 1;
        opt.fld_bRRSPContribution = true;
        TddAutoFill::AutoFillReturn(*f->getTaxpayer(), rec, &opt);
        auto *sch7 = single<TaxData_Sch7>(*f->getTaxpayer(), FORM_SCH7);
        if (s7.isEmpty()) {
            QVERIFY(!sch7);
            return;
        }
        QVERIFY(sch7);
        QCOMPARE(double(sch7->ownPlanPrior), s7[0]);
        QCOMPARE(double(sch7->ownPlanCurrent), s7[1]);
        QCOMPARE(double(sch7->spousalPlanPrior), s7[2]);
        QCOMPARE(double(sch7->spousalPlanCurrent), s7[3]);
    }

    // A record with nothing in it (a download that could not be read) takes
    // out the earlier fill's slips of the kinds chosen; the dialog therefore
    // never fills from one (see tst_tdddialogs).
    void emptyRecordStillMarksTheReturn()
    {
        Family f = makeReturn();
        QVERIFY(f);
        TDDTaxDataOnePerson empty(0);
        DataAFR all;
        all.fld_iFillOption = 0;
        TddAutoFill::AutoFillReturn(*f->getTaxpayer(), empty, &all);
        QCOMPARE(slipLines(*f->getTaxpayer()), QStringList({"1:0:30000"}));
        QCOMPARE(int(single<TaxData_T1New>(*f->getTaxpayer(), FORM_T1)->autofillIndicator), 1);
    }
};

QTEST_GUILESS_MAIN(TestTddAutoFill)
#include "tst_tddautofill.moc"
