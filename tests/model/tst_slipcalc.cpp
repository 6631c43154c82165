// Slip totals: the box sums of a person's slips, the forms they call for and
// the slip summary tables.
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include <QTextStream>
#include <QtTest>
#include <map>

namespace {
using Slips = QList<QPair<int, QVariantMap>>;
using Totals = QMap<QString, double>;
using Forms = QList<int>;

// The record fields the table below checks, by name.
const std::map<QString, double STRUCT_SLIPDATA_CALCULATION::*> &doubles()
{
    static const std::map<QString, double STRUCT_SLIPDATA_CALCULATION::*> m = {
        {"T4Box14", &STRUCT_SLIPDATA_CALCULATION::dT4Box14},
        {"T4Box26QPP", &STRUCT_SLIPDATA_CALCULATION::dT4Box26QPP},
        {"T4Box26NonQPP", &STRUCT_SLIPDATA_CALCULATION::dT4Box26NonQPP},
        {"T4Box22", &STRUCT_SLIPDATA_CALCULATION::dT4Box22},
        {"T4ATaxableScholarships", &STRUCT_SLIPDATA_CALCULATION::dT4ATaxableScholarships},
        {"T4AIncomeWithheld", &STRUCT_SLIPDATA_CALCULATION::dT4AIncomeWithheld},
        {"T5013A", &STRUCT_SLIPDATA_CALCULATION::dT5013A},
        {"T5013Q", &STRUCT_SLIPDATA_CALCULATION::dT5013Q},
        {"T4RSPBox28Pos", &STRUCT_SLIPDATA_CALCULATION::dT4RSPBox28Pos},
        {"T4RSPBox28Neg", &STRUCT_SLIPDATA_CALCULATION::dT4RSPBox28Neg},
        {"T5Box13", &STRUCT_SLIPDATA_CALCULATION::dT5Box13},
        {"T3Box21", &STRUCT_SLIPDATA_CALCULATION::dT3Box21},
        {"NR4B", &STRUCT_SLIPDATA_CALCULATION::dNR4B},
        {"NR4Line11400", &STRUCT_SLIPDATA_CALCULATION::dNR4Line11400},
        {"NR4Line11500", &STRUCT_SLIPDATA_CALCULATION::dNR4Line11500},
        {"NR4Line12900", &STRUCT_SLIPDATA_CALCULATION::dNR4Line12900},
        {"NR4ElectableTax", &STRUCT_SLIPDATA_CALCULATION::dNR4ElectableTax},
        {"NR4PartXIIIOnly", &STRUCT_SLIPDATA_CALCULATION::dNR4PartXIIIOnly},
        {"NR4PartXIIIOnlyTax", &STRUCT_SLIPDATA_CALCULATION::dNR4PartXIIIOnlyTax},
        {"T2202FeesWithPartTime", &STRUCT_SLIPDATA_CALCULATION::dT2202FeesWithPartTime},
        {"T2202FeesWithoutPartTime", &STRUCT_SLIPDATA_CALCULATION::dT2202FeesWithoutPartTime},
    };
    return m;
}

QVariantMap t4(int prov, double box14, double box16, double box17, double box26)
{
    return {{"province", prov}, {"box14", box14}, {"box16", box16}, {"box17", box17}, {"box26", box26},
            {"ind26", 1},       {"ind24", 1},     {"box24", 0.0}};
}
} // namespace

class TestSlipCalc : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void totalsAndForms_data();
    void totalsAndForms();
    void existingFormNotDuplicated();
    void queriesCreateNoForms();
    void summaryTables();
};

void TestSlipCalc::totalsAndForms_data()
{
    QTest::addColumn<Slips>("slips");
    QTest::addColumn<Totals>("totals");
    QTest::addColumn<int>("qppCount");
    QTest::addColumn<int>("nonQppCount");
    QTest::addColumn<Forms>("forms");

    QTest::newRow("no slips") << Slips{} << Totals{{"T4Box14", 0}} << 0 << 0 << Forms{};
    QTest::newRow("Quebec T4 with CPP is non-QPP: Schedule 8")
        << Slips{{SLIP_T4, t4(PROV_QC, 50000, 2000, 0, 50000)}}
        << Totals{{"T4Box14", 50000}, {"T4Box26NonQPP", 50000}, {"T4Box26QPP", 0}} << 0 << 1
        << Forms{FORM_SCH8};
    QTest::newRow("Quebec T4 with QPP only: RC381")
        << Slips{{SLIP_T4, t4(PROV_QC, 40000, 0, 1800, 40000)}}
        << Totals{{"T4Box26QPP", 40000}, {"T4Box26NonQPP", 0}} << 1 << 0 << Forms{FORM_RC381};
    QTest::newRow("QPP and CPP slips: RC381 only")
        << Slips{{SLIP_T4, t4(PROV_QC, 40000, 0, 1800, 40000)}, {SLIP_T4, t4(PROV_ON, 30000, 1500, 0, 30000)}}
        << Totals{{"T4Box14", 70000}, {"T4Box26QPP", 40000}, {"T4Box26NonQPP", 30000}} << 1 << 1
        << Forms{FORM_RC381};
    QTest::newRow("two T4A scholarships: one 500 exemption on the total")
        << Slips{{SLIP_T4A, {{"box105", 400.0}, {"scholarshipInd", 0}}},
                 {SLIP_T4A, {{"box105", 400.0}, {"scholarshipInd", 0}}}}
        << Totals{{"T4ATaxableScholarships", 300}} << 0 << 0 << Forms{};
    QTest::newRow("T4A withheld income: the exemption per slip")
        << Slips{{SLIP_T4A, {{"box105", 800.0}, {"scholarshipInd", 0}, {"box22", 50.0}, {"box18", 100.0}}}}
        << Totals{{"T4AIncomeWithheld", 400}, {"T4ATaxableScholarships", 300}} << 0 << 0 << Forms{};
    QTest::newRow("T5013 with a 50 percent share")
        << Slips{{SLIP_T5013, {{"box5", 50.0}, {"amtA", 1000.0}, {"amtQ", 300.0}}}}
        << Totals{{"T5013A", 500}, {"T5013Q", 150}} << 0 << 0 << Forms{FORM_SCH3, FORM_FED_WORKSHEET};
    QTest::newRow("T4RSP with a negative box 28")
        << Slips{{SLIP_T4RSP, {{"box28", -120.0}}}} << Totals{{"T4RSPBox28Pos", 0}, {"T4RSPBox28Neg", 120}} << 0
        << 0 << Forms{};
    QTest::newRow("NR4 amount times the rate")
        << Slips{{SLIP_NR4, {{"amtA", 0.25}, {"amtB", 1000.0}}}} << Totals{{"NR4B", 250}} << 0 << 0 << Forms{};
    // Box 14 code 46 (CPP) and box 24 code 28 (RRSP annuity, recipient under 65) go to lines
    // 11400 and 12900 with their 500 of tax; a slip with no code is Part XIII income only.
    QTest::newRow("NR4 lines by income code")
        << Slips{{SLIP_NR4, {{"incomeCode", 46}, {"amtB", 6000.0}, {"incomeCode2", 28}, {"amtD", 2000.0},
                             {"amtE", 500.0}}},
                 {SLIP_NR4, {{"amtB", 1000.0}, {"amtC", 250.0}}}}
        << Totals{{"NR4Line11400", 6000}, {"NR4Line12900", 2000}, {"NR4Line11500", 0}, {"NR4ElectableTax", 500},
                  {"NR4PartXIIIOnly", 1000}, {"NR4PartXIIIOnlyTax", 250}}
        << 0 << 0 << Forms{};
    QTest::newRow("T2202 fees by part-time months")
        << Slips{{SLIP_T2202, {{"s1box21", 4.0}, {"s1box23", 1200.0}, {"s2box22", 8.0}, {"s2box23", 3000.0}}}}
        << Totals{{"T2202FeesWithPartTime", 1200}, {"T2202FeesWithoutPartTime", 3000}} << 0 << 0
        << Forms{FORM_SCH11};
    QTest::newRow("T3 capital gains call for Schedule 3")
        << Slips{{SLIP_T3, {{"sharePct", 100.0}, {"box21", 700.0}}}} << Totals{{"T3Box21", 700}} << 0 << 0
        << Forms{FORM_SCH3};
}

void TestSlipCalc::totalsAndForms()
{
    QFETCH(Slips, slips);
    QFETCH(Totals, totals);
    QFETCH(int, qppCount);
    QFETCH(int, nonQppCount);
    QFETCH(Forms, forms);

    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *p = fam.getTaxpayer();
    p->setProvince(PROV_NR);
    p->GetFormData(FORM_T1, true);
    const int formsBefore = p->GetCountOfForm(FORM_ALL);
    for (const auto &s : slips) {
        CTaxData_Form *slip = p->NewSlipData(s.first, -1, 0)->pSlip;
        for (auto it = s.second.begin(); it != s.second.end(); ++it)
            QVERIFY2(slip->setValue(it.key(), it.value()), qPrintable(it.key()));
    }
    STRUCT_SLIPDATA_CALCULATION t;
    std::set<ENUMTYPE_FORM> required;
    p->PrepareSlipsBeforeCalculate(t, required);

    for (auto it = totals.begin(); it != totals.end(); ++it)
        QVERIFY2(qAbs(t.*doubles().at(it.key()) - it.value()) < 0.005,
                 qPrintable(QStringLiteral("%1 = %2").arg(it.key()).arg(t.*doubles().at(it.key()))));
    QCOMPARE(t.iQPPT4Count, qppCount);
    QCOMPARE(t.iNonQPPT4Count, nonQppCount);
    QCOMPARE(t.getT4Count(), qppCount + nonQppCount);
    QCOMPARE(Forms(required.begin(), required.end()), forms);
    for (int f : forms)
        QCOMPARE(p->GetCountOfForm(f), 1);
    QCOMPARE(p->GetCountOfForm(FORM_ALL), formsBefore + int(forms.size()));
}

void TestSlipCalc::existingFormNotDuplicated()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *p = fam.getTaxpayer();
    p->setProvince(PROV_NR);
    p->GetFormData(FORM_T1, true);
    p->GetFormData(FORM_SCH3, true);
    CTaxData_Form *slip = p->NewSlipData(SLIP_T5013, -1, 0)->pSlip;
    slip->setValue("box5", 100.0);
    slip->setValue("amtQ", 10.0);
    STRUCT_SLIPDATA_CALCULATION t;
    std::set<ENUMTYPE_FORM> required;
    p->PrepareSlipsBeforeCalculate(t, required);
    QCOMPARE(p->GetCountOfForm(FORM_SCH3), 1);
    QVERIFY(required.count(FORM_SCH3));

    // A second run adds nothing more.
    const int count = p->GetCountOfForm(FORM_ALL);
    STRUCT_SLIPDATA_CALCULATION t2;
    std::set<ENUMTYPE_FORM> again;
    p->PrepareSlipsBeforeCalculate(t2, again);
    QCOMPARE(p->GetCountOfForm(FORM_ALL), count);
    QCOMPARE(again, required);
}

// IsFormNeeded and the slip summary only read the slips; the forms the slips
// call for come with the calculation's step 0.
void TestSlipCalc::queriesCreateNoForms()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *p = fam.getTaxpayer();
    p->setProvince(PROV_NR);
    p->GetFormData(FORM_T1, true);
    // Box Q of 10 at a 100 per cent share: 10 of capital gains, Schedule 3.
    CTaxData_Form *slip = p->NewSlipData(SLIP_T5013, -1, 0)->pSlip;
    slip->setValue("box5", 100.0);
    slip->setValue("amtQ", 10.0);
    const int before = p->GetCountOfForm(FORM_ALL);

    QVERIFY(p->IsFormNeeded(FORM_SCH3));
    QString html;
    QTextStream out(&html);
    QCOMPARE(p->getSlipSummary(out), 0);
    out.flush();
    QVERIFY(html.contains("There are totally 1 tax slip(s)"));
    QCOMPARE(p->GetCountOfForm(FORM_ALL), before);
    QVERIFY(!p->HasForm(FORM_SCH3));

    QCOMPARE(p->Calculate(false, 0, IndividualTaxData::CalcStep_Prepare, false), 0);
    QCOMPARE(p->GetCountOfForm(FORM_SCH3), 1);
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(p->GetCountOfForm(FORM_SCH3), 1);
}

void TestSlipCalc::summaryTables()
{
    STRUCT_SLIPDATA_CALCULATION t;
    t.dT4Box14 = 1234.5;
    t.dT4Box22 = 100;
    CString out = "old text";
    QCOMPARE(t.getSlipSummary_T4(out), 0);
    QVERIFY(!out.contains("old text"));
    QVERIFY(out.startsWith("<table"));
    QVERIFY(out.contains("<td align='right'>Amounts</td><td>Totalled into</td><td></td>"));
    QVERIFY(out.contains("<td align='right'>1,234.50</td><td>Total Income</td>"));
    QVERIFY(out.contains("<td align='right'>100.00</td><td>Income Tax Withheld</td>"));
    QCOMPARE(out.count("<tr>"), 6);

    // Only the part of box 35 above 10,000 goes into the T3 total income.
    t.dT3Box22 = 100;
    t.dT3Box35 = 10500;
    t.getSlipSummary_T3(out);
    QVERIFY(out.contains("<td align='right'>600.00</td><td>Total Income</td>"));
    t.dT3Box35 = 9000;
    t.getSlipSummary_T3(out);
    QVERIFY(out.contains("<td align='right'>100.00</td><td>Total Income</td>"));

    t.dT4ABox16 = 10;
    t.dT4ABox24Over65 = 5;
    t.dT4ABox24Other = 1000; // not in 11500
    t.getSlipSummary_T4A(out);
    QVERIFY(out.contains("<td align='right'>15.00</td><td>Field 11500</td>"));
}

QTEST_GUILESS_MAIN(TestSlipCalc)
#include "tst_slipcalc.moc"
