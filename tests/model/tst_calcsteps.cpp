// The calculation steps on whole returns: figures worked out by hand from the
// 2024 amounts, a recalculated return as a fixed point, the schedules that
// follow the jurisdiction and the pension plan, the summary kept in step with
// the T1, the benefit estimates and the Schedule 6 hints.
#include "CBenefitEstimates.h"
#include "CClock.h"
#include "CFamilyTaxData.h"
#include "CSummaryUpdate.h"
#include "FormTypes.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_T691New.h"
#include "TaxData_Sch7.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <QtTest>
#include <memory>

namespace {
TaxData_T1New *t1Of(IndividualTaxData *p)
{
    return dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, false));
}

// A person's return as a new return starts it: its required forms and the
// wizard records every return holds.
TaxData_T1New *newPerson(IndividualTaxData *p, int jurisdiction, const QDate &born, int marital)
{
    p->NewData(ENUMTYPE_PROVINCE(jurisdiction), "Alex", "Roy", "046454286", born, ENUMTYPE_MARITAL_STATUS(marital),
               "", "", "", QDate());
    auto *t1 = dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, true));
    p->GetFormData(FORM_T1_SUMMARY, true);
    t1->maritalStatus = marital;
    t1->provinceOfResidence = jurisdiction;
    return t1;
}

template <class T>
T *newSlip(IndividualTaxData *p, ENUMTYPE_SLIP type)
{
    STRUCT_SLIPDATA_ITEM_2004 *it = p->NewSlipData(type, 0, 0);
    return it ? dynamic_cast<T *>(it->pSlip) : nullptr;
}

// A T4 of an employer outside Quebec.
void addT4(IndividualTaxData *p, double income, double cpp, double cpp2, double ei, double tax)
{
    auto *t4 = newSlip<TaxData_Slip_T4>(p, SLIP_T4);
    QVERIFY(t4);
    t4->province = PROV_ON;
    t4->box14 = income;
    t4->box16 = cpp;
    t4->box16A = cpp2;
    t4->box18 = ei;
    t4->box22 = tax;
    t4->box24 = std::min(income, 63200.0);
    t4->ind24 = 1;
    t4->box26 = income;
}

// Names of the roles where two objects of one class differ.
QStringList differingRoles(CTaxData_Form *a, CTaxData_Form *b)
{
    QStringList out;
    for (const FieldDecl &d : a->fieldDecls())
        if (a->value(QString::fromLatin1(d.name)) != b->value(QString::fromLatin1(d.name)))
            out << QString::fromLatin1(d.name);
    return out;
}

// Every form of both persons, in list order, with its type.
QStringList describeDifferences(CFamilyTaxData &x, CFamilyTaxData &y)
{
    QStringList out;
    IndividualTaxData *px[2] = {x.getTaxpayer(), x.getSpouse()};
    IndividualTaxData *py[2] = {y.getTaxpayer(), y.getSpouse()};
    for (int i = 0; i < 2; ++i) {
        if (px[i]->forms().size() != py[i]->forms().size()) {
            out << QStringLiteral("person %1: %2 forms against %3").arg(i).arg(px[i]->forms().size()).arg(py[i]->forms().size());
            continue;
        }
        auto a = px[i]->forms().begin();
        auto b = py[i]->forms().begin();
        for (; a != px[i]->forms().end(); ++a, ++b) {
            if ((*a)->type != (*b)->type) {
                out << QStringLiteral("person %1: type %2 against %3").arg(i).arg((*a)->type).arg((*b)->type);
                continue;
            }
            const QStringList roles = differingRoles((*a)->pForm, (*b)->pForm);
            if (!roles.isEmpty())
                out << QStringLiteral("person %1 form %2: %3").arg(i).arg((*a)->type).arg(roles.join(','));
        }
    }
    return out;
}

enum Scenario {
    NonResidentOneT4,
    T4T5Rrsp,
    DeemedResident,
    CouplePensionSplit,
    EveryForm,
    CapitalGainSlip,
    MinimumTax,
    HighIncomeSpouse
};

// Builds one of the whole returns of the figures table.
std::unique_ptr<CFamilyTaxData> buildReturn(int scenario)
{
    auto fam = std::make_unique<CFamilyTaxData>(MODE_FROM_FILE);
    IndividualTaxData *tp = fam->getTaxpayer();
    switch (scenario) {
    case NonResidentOneT4: {
        TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1980, 5, 1), 5);
        t1->incomeTaxableInProvince = 60000.0; // earned in a province
        addT4(tp, 60000, 3361.75, 0, 996.00, 12000);
        break;
    }
    case CapitalGainSlip: {
        TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1980, 5, 1), 5);
        t1->incomeTaxableInProvince = 60000.0;
        addT4(tp, 60000, 3361.75, 0, 996.00, 12000);
        auto *t5 = newSlip<TaxData_Slip_T5>(tp, SLIP_T5);
        t5->sharePct = 100.0;
        t5->box18 = 6000.0;
        break;
    }
    case MinimumTax: {
        newPerson(tp, PROV_NR, QDate(1970, 5, 1), 5);
        auto *t5 = newSlip<TaxData_Slip_T5>(tp, SLIP_T5);
        t5->sharePct = 100.0;
        t5->box13 = 1.0;
        t5->box18 = 400000.0;
        break;
    }
    case HighIncomeSpouse: {
        TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1975, 5, 1), 0);
        t1->spouseNetIncomeOwnEntry = 1000.0;
        addT4(tp, 200000, 3867.50, 188.00, 1049.12, 60000);
        auto *sch5 = dynamic_cast<TaxData_Sch5 *>(tp->GetFormData(FORM_SCH5, true));
        sch5->spouseClaimFlag = 1;
        break;
    }
    case T4T5Rrsp: {
        TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1985, 2, 1), 5);
        t1->incomeTaxableInProvince = 52380.0;
        addT4(tp, 50000, 2766.75, 0, 830.00, 8000);
        auto *t5 = newSlip<TaxData_Slip_T5>(tp, SLIP_T5);
        t5->sharePct = 100.0;
        t5->box13 = 1000.0;
        t5->box24 = 1000.0;
        t5->box25 = 1380.0;
        auto *sch7 = dynamic_cast<TaxData_Sch7 *>(tp->GetFormData(FORM_SCH7, true));
        sch7->limitFromNoa = 1;
        sch7->deductionLimitNoa = 20000.0;
        sch7->ownPlanCurrent = 5000.0;
        break;
    }
    case DeemedResident: {
        TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1975, 9, 1), 5);
        t1->incomeTaxableInProvince = 0.0; // no province: the surtax applies to all of it
        addT4(tp, 70000, 3867.50, 60.00, 1049.12, 15000);
        break;
    }
    case CouplePensionSplit: {
        IndividualTaxData *sp = fam->getSpouse();
        TaxData_T1New *a = newPerson(tp, PROV_NR, QDate(1954, 3, 1), 0);
        TaxData_T1New *b = newPerson(sp, PROV_NR, QDate(1956, 7, 1), 0);
        b->firstName = "Sam";
        b->sin = "130692544";
        a->incomeTaxableInProvince = 1e9;
        b->incomeTaxableInProvince = 1e9;
        auto *t4a = newSlip<TaxData_Slip_T4A>(tp, SLIP_T4A);
        t4a->box16 = 40000.0;
        t4a->box22 = 6000.0;
        auto *ta = dynamic_cast<TaxData_T1032_New *>(tp->GetFormData(FORM_T1032, true));
        auto *tb = dynamic_cast<TaxData_T1032_New *>(sp->GetFormData(FORM_T1032, true));
        ta->role = 0;
        tb->role = 1;
        ta->electionFlag = 1;
        ta->electionAmount = 20000.0;
        break;
    }
    case EveryForm: {
        // Every form and slip the steps read, each holding its test values.
        IndividualTaxData *sp = fam->getSpouse();
        for (IndividualTaxData *p : {tp, sp}) {
            p->setProvince(PROV_NR_217);
            for (ENUMTYPE_FORM f = 1; f <= 213; ++f) {
                if (f == FORM_T1159 || f == FORM_T1_SUMMARY_AMENDED || f == FORM_T1_SUMMARY_PRIOR)
                    continue;
                if (STRUCT_FORMDATA_ITEM_2004 *it = p->NewFormDataItem(f, -1, true, 0, true))
                    if (it->pForm)
                        it->pForm->FillTestValues();
            }
            for (ENUMTYPE_SLIP k = 1; k < SLIP_MAX; ++k)
                if (STRUCT_SLIPDATA_ITEM_2004 *it = p->NewSlipData(k, -1, 0))
                    if (it->pSlip)
                        it->pSlip->FillTestValues();
            if (TaxData_T1New *t1 = t1Of(p))
                t1->maritalStatus = 0;
        }
        break;
    }
    }
    return fam;
}
} // namespace

class TestCalcSteps : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void wholeReturns_data();
    void wholeReturns();
    void slipGainsReachLine12700_data();
    void slipGainsReachLine12700();
    void recalculationIsFixedPoint_data();
    void recalculationIsFixedPoint();
    void writtenReadAndRecalculatedComparesEqual_data();
    void writtenReadAndRecalculatedComparesEqual();
    void restrictedFarmLoss_data();
    void restrictedFarmLoss();
    void nonResidentSchedulesFollowJurisdiction();
    void pensionPlanFormThatDoesNotApplyIsRemoved();
    void summaryPasswordSharedByBothSpouses();
    void summaryFigures();
    void rrspLimit_data();
    void rrspLimit();
    void childBenefit_data();
    void childBenefit();
    void gstCredit();
    void schedule6Hints_data();
    void schedule6Hints();
    void familySchedule6Hint();
};

void TestCalcSteps::initTestCase()
{
    CClock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
}

void TestCalcSteps::cleanupTestCase()
{
    CClock::release();
}

void TestCalcSteps::wholeReturns_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<bool>("spouse");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("net");
    QTest::addColumn<double>("taxable");
    QTest::addColumn<double>("federalTax");
    QTest::addColumn<double>("refund");
    QTest::addColumn<double>("owing");

    // Non-resident employed in a province, T4 of 60,000 with CPP 3,361.75
    // ((60,000 - 3,500) x 5.95%), EI 996.00 (1.66%), tax deducted 12,000.
    //   net = 60,000 - enhanced CPP 565.00 (56,500 x 1%) = 59,435.00 = taxable
    //   tax = 55,867 x 15% + 3,568 x 20.5% = 8,380.05 + 731.44 = 9,111.49
    //   credits = (15,705 + 2,796.75 + 996.00 + 1,433) x 15% = 3,139.61
    //   net federal tax = 5,971.88
    //   No provincial tax is figured for a non-resident return, so the income
    //   earned in the province keeps the surtax: 48% x 5,971.88 = 2,866.50
    //   payable 8,838.38; refund = 12,000 - 8,838.38 = 3,161.62
    QTest::newRow("non-resident, income earned in a province") << int(NonResidentOneT4) << false << 60000.0
                                                               << 59435.0 << 59435.0 << 5971.88 << 3161.62 << 0.0;
    // T4 of 50,000 (CPP 2,766.75, EI 830.00, tax 8,000), T5 interest 1,000
    // and eligible dividends 1,000 (taxable 1,380), RRSP contribution 5,000.
    //   total = 50,000 + 1,000 + 1,380 = 52,380
    //   net = 52,380 - 5,000 - 465.00 = 46,915.00 = taxable
    //   tax = 46,915 x 15% = 7,037.25
    //   credits = (15,705 + 2,301.75 + 830 + 1,433) x 15% = 3,040.46
    //   dividend credit = 1,380 x 15.0198% = 207.27
    //   net federal tax = 3,789.52; surtax 48% = 1,818.97; payable 5,608.49
    //   refund = 8,000 - 5,608.49 = 2,391.51
    QTest::newRow("T4, T5 and RRSP") << int(T4T5Rrsp) << false << 52380.0 << 46915.0 << 46915.0 << 3789.52
                                     << 2391.51 << 0.0;
    // Deemed resident (no province), T4 of 70,000 with CPP at its maximum
    // 3,867.50, CPP2 60.00 ((70,000 - 68,500) x 4%), EI 1,049.12, tax 15,000.
    //   net = 70,000 - 650.00 - 60.00 = 69,290.00 = taxable
    //   tax = 8,380.05 + 13,423 x 20.5% = 11,131.77
    //   credits = (15,705 + 3,217.50 + 1,049.12 + 1,433) x 15% = 3,210.69
    //   basic federal tax = 7,921.08; surtax 48% = 3,802.12
    //   total payable = 11,723.20; refund = 15,000 - 11,723.20 = 3,276.80
    QTest::newRow("deemed resident") << int(DeemedResident) << false << 70000.0 << 69290.0 << 69290.0 << 7921.08
                                     << 3276.80 << 0.0;
    // Couple, the pensioner (70) splits 20,000 of a 40,000 pension (tax
    // deducted 6,000) with the spouse (68).
    //   pensioner: total 40,000, net = 40,000 - 20,000 = 20,000 = taxable;
    //   tax 3,000 against credits (15,705 + 8,790 + 2,000) x 15% = 3,974.25:
    //   no federal tax. The couple's refunds come to the 6,000 deducted
    //   (refund -1: checked for the couple as a whole).
    QTest::newRow("couple with pension splitting, pensioner") << int(CouplePensionSplit) << false << 40000.0
                                                             << 20000.0 << 20000.0 << 0.0 << -1.0 << 0.0;
    //   spouse: split pension 20,000 = total = net = taxable; the same
    //   credits: no federal tax.
    QTest::newRow("couple with pension splitting, spouse") << int(CouplePensionSplit) << true << 20000.0 << 20000.0
                                                          << 20000.0 << 0.0 << -1.0 << 0.0;
    // The T4 of the first row and a T5 with a capital gains dividend of 6,000 (box 18).
    //   taxable capital gain 6,000 x 50% = 3,000 (line 12700); total 63,000
    //   net = 63,000 - 565 = 62,435 = taxable
    //   tax = 8,380.05 + 6,568 x 20.5% = 8,380.05 + 1,346.44 = 9,726.49
    //   credits 3,139.61 as in the first row; net federal tax 6,586.88
    //   surtax 48% = 3,161.70; payable 9,748.58; refund 12,000 - 9,748.58 = 2,251.42
    QTest::newRow("capital gains dividend on a T5") << int(CapitalGainSlip) << false << 63000.0 << 62435.0
                                                    << 62435.0 << 6586.88 << 2251.42 << 0.0;
    // A T5 with a capital gains dividend of 400,000 and 1 of interest, nothing else.
    //   total = net = taxable = 200,000 + 1 = 200,001
    //   regular tax = 8,380.05 + 11,452.53 + 15,982.72 + 26,796 x 29% (7,770.84) = 43,586.14
    //   basic personal amount 15,705 - 1,549 x 26,796 / 73,547 (564.36) = 15,140.64;
    //   credits 15% = 2,271.10; basic federal tax 41,315.04
    //   minimum tax: 200,001 + the other half of the gain 200,000 = 400,001;
    //   (400,001 - 173,205) x 20.5% = 226,796 x 20.5% = 46,493.18;
    //   less 50% of the credits 1,135.55 = 45,357.63, more than 41,315.04: line 41700
    //   surtax on the minimum tax 48% x 45,357.63 = 21,771.66; owing 67,129.29
    QTest::newRow("minimum tax on a large capital gain") << int(MinimumTax) << false << 200001.0 << 200001.0
                                                         << 200001.0 << 45357.63 << 0.0 << 67129.29;
    // T4 of 200,000 (CPP 3,867.50 + CPP2 188, EI 1,049.12, tax 60,000), spouse's net income 1,000.
    //   net = 200,000 - 650 - 188 = 199,162 = taxable; tax 43,342.83
    //   own basic personal amount 15,705 - 1,549 x 25,957 / 73,547 = 15,158.31
    //   spouse amount from it: 15,158.31 - 1,000 = 14,158.31 (not 15,705 - 1,000)
    //   credits (15,158.31 + 14,158.31 + 3,217.50 + 1,049.12 + 1,433) x 15% = 5,252.44
    //   basic federal tax 38,090.39; surtax 48% = 18,283.39; payable 56,373.78
    //   refund 60,000 - 56,373.78 = 3,626.22
    //   (the minimum tax, (199,162 + 50% x 838 - 173,205) x 20.5% - 50% x 5,252.44
    //   = 5,407.08 - 2,626.22 = 2,780.86, stays below the regular tax)
    QTest::newRow("high-income spouse amount") << int(HighIncomeSpouse) << false << 200000.0 << 199162.0
                                               << 199162.0 << 38090.39 << 3626.22 << 0.0;
}

void TestCalcSteps::wholeReturns()
{
    QFETCH(int, scenario);
    QFETCH(bool, spouse);
    QFETCH(double, total);
    QFETCH(double, net);
    QFETCH(double, taxable);
    QFETCH(double, federalTax);
    QFETCH(double, refund);
    QFETCH(double, owing);

    auto fam = buildReturn(scenario);
    fam->Calculate(FROM_NONE, nullptr);
    TaxData_T1New *t1 = t1Of(spouse ? fam->getSpouse() : fam->getTaxpayer());
    QVERIFY(t1);
    QCOMPARE(t1->totalIncome.value(), total);
    QCOMPARE(t1->netIncome.value(), net);
    QCOMPARE(t1->taxableIncome.value(), taxable);
    QCOMPARE(t1->netFederalTax.value(), federalTax);
    if (refund >= 0)
        QCOMPARE(t1->refund.value(), refund);
    else
        QCOMPARE(t1Of(fam->getTaxpayer())->refund + t1Of(fam->getSpouse())->refund, 6000.0);
    QCOMPARE(t1->balanceOwing.value(), owing);

    // The summary shows the same lines.
    auto *ks = dynamic_cast<TaxData_T1KSNew *>((spouse ? fam->getSpouse() : fam->getTaxpayer())
                                                   ->GetFormData(FORM_T1_SUMMARY, false));
    QVERIFY(ks);
    QCOMPARE(ks->totalIncome.value(), total);
    QCOMPARE(ks->taxableIncome.value(), taxable);
    QCOMPARE(ks->refund.value(), t1->refund.value());
}

// Each slip's capital gain reaches line 12700 at 50% through Schedule 3,
// which the slip brings in.
void TestCalcSteps::slipGainsReachLine12700_data()
{
    QTest::addColumn<int>("slip");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("line12700");
    QTest::newRow("T5 box 18") << int(SLIP_T5) << 6000.0 << 3000.0;
    QTest::newRow("T5 box 34") << int(SLIP_T5 + 100) << 2000.0 << 1000.0;
    QTest::newRow("T3 box 21") << int(SLIP_T3) << 4000.0 << 2000.0;
    QTest::newRow("T4PS amount G") << int(SLIP_T4PS) << 1000.0 << 500.0;
}

void TestCalcSteps::slipGainsReachLine12700()
{
    QFETCH(int, slip);
    QFETCH(double, gain);
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1980, 5, 1), 5);
    if (slip == SLIP_T5) {
        newSlip<TaxData_Slip_T5>(tp, SLIP_T5)->box18 = gain;
    } else if (slip == SLIP_T5 + 100) {
        newSlip<TaxData_Slip_T5>(tp, SLIP_T5)->box34 = gain;
    } else if (slip == SLIP_T3) {
        newSlip<TaxData_Slip_T3>(tp, SLIP_T3)->box21 = gain;
    } else {
        newSlip<TaxData_Slip_T4PS>(tp, SLIP_T4PS)->amtG = gain;
    }
    fam.Calculate(FROM_NONE, nullptr);
    QVERIFY(tp->GetFormData(FORM_SCH3, false));
    QTEST(t1->taxableCapitalGains.value(), "line12700");
    QTEST(t1->totalIncome.value(), "line12700");
}

void TestCalcSteps::recalculationIsFixedPoint_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("non-resident, one T4") << int(NonResidentOneT4);
    QTest::newRow("T4, T5 and RRSP") << int(T4T5Rrsp);
    QTest::newRow("deemed resident") << int(DeemedResident);
    QTest::newRow("couple with pension splitting") << int(CouplePensionSplit);
    QTest::newRow("every form and slip") << int(EveryForm);
    QTest::newRow("minimum tax on a large capital gain") << int(MinimumTax);
}

void TestCalcSteps::recalculationIsFixedPoint()
{
    QFETCH(int, scenario);
    auto fam = buildReturn(scenario);
    fam->Calculate(FROM_NONE, nullptr);
    CFamilyTaxData before(MODE_FROM_FILE);
    before = *fam;
    QCOMPARE(fam->Calculate(FROM_NONE, nullptr), 0);
    const QStringList diff = describeDifferences(before, *fam);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QStringLiteral("; "))));
    QVERIFY(before == *fam);
}

void TestCalcSteps::writtenReadAndRecalculatedComparesEqual_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("non-resident, one T4") << int(NonResidentOneT4);
    QTest::newRow("T4, T5 and RRSP") << int(T4T5Rrsp);
    QTest::newRow("deemed resident") << int(DeemedResident);
    QTest::newRow("couple with pension splitting") << int(CouplePensionSplit);
    QTest::newRow("minimum tax on a large capital gain") << int(MinimumTax);
}

void TestCalcSteps::writtenReadAndRecalculatedComparesEqual()
{
    QFETCH(int, scenario);
    auto fam = buildReturn(scenario);
    fam->Calculate(FROM_NONE, nullptr);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("return.r24"));
    QString error;
    QCOMPARE(fam->saveToFile(path, &error), 0);
    int result = -100;
    std::unique_ptr<CFamilyTaxData> loaded(CFamilyTaxData::serializeFromFile(path, result));
    QCOMPARE(result, 0);
    QVERIFY(loaded);
    loaded->Calculate(FROM_NONE, nullptr);
    const QStringList diff = describeDifferences(*fam, *loaded);
    QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QStringLiteral("; "))));
    QVERIFY(*loaded == *fam);
}

void TestCalcSteps::restrictedFarmLoss_data()
{
    QTest::addColumn<double>("expenses");
    QTest::addColumn<int>("restricted");
    QTest::addColumn<double>("net");
    // A farm with 1,000 of sales: the loss is the expenses less 1,000.
    QTest::newRow("loss of 2,500 kept whole") << 3500.0 << 1 << -2500.0;
    QTest::newRow("0.005 beyond 2,500 is not restricted") << 3500.005 << 1 << -2500.005;
    // -(2,500 + (12,500 - 2,500) x 0.5) = -7,500
    QTest::newRow("loss of 12,500 restricted") << 13500.0 << 1 << -7500.0;
    QTest::newRow("loss of 32,500 or more") << 40000.0 << 1 << -17500.0;
    QTest::newRow("flag clear keeps the loss") << 13500.0 << 0 << -12500.0;
}

void TestCalcSteps::restrictedFarmLoss()
{
    QFETCH(double, expenses);
    QFETCH(int, restricted);
    QFETCH(double, net);
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1970, 1, 1), 5);
    t1->restrictedFarmLoss = restricted;
    auto *farm = dynamic_cast<TaxData_T2042New *>(tp->GetFormData(FORM_T2042, true));
    farm->ownershipPercent = 100.0;
    farm->cropSales = 1000.0;
    farm->otherExpenses = expenses;
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(t1->grossFarming.value(), 1000.0);
    QCOMPARE(t1->netFarming.value(), net);
    QCOMPARE(t1->farmingStatements.value(), 1);
}

void TestCalcSteps::nonResidentSchedulesFollowJurisdiction()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    newPerson(tp, PROV_NR_217, QDate(1960, 1, 1), 5);
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_AB), 1);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_C), 1);

    // Leaving section 217 removes Schedule C in the middle of step 1; the
    // later steps and the summary update must not see the freed form.
    tp->setProvince(PROV_NR);
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_AB), 1);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_C), 0);

    // Outside this edition's non-resident kinds both schedules go, the
    // changed one among them.
    tp->setProvince(PROV_NR_217);
    fam.Calculate(FROM_NONE, nullptr);
    tp->setProvince(PROV_YT);
    fam.Calculate(FROM_FORM, tp->GetFormData(FORM_SCH_C, false));
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_AB), 0);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_C), 0);
    tp->setProvince(PROV_NR);
    fam.Calculate(FROM_NONE, nullptr);

    // A T1159-only return never reaches step 1.
    tp->setProvince(PROV_NR_T1159);
    QCOMPARE(fam.Calculate(FROM_NONE, nullptr), 0);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH_AB), 1);
}

void TestCalcSteps::pensionPlanFormThatDoesNotApplyIsRemoved()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    TaxData_T1New *t1 = newPerson(tp, PROV_NR, QDate(1980, 1, 1), 5);
    tp->GetFormData(FORM_RC381, true);
    tp->GetFormData(FORM_SCH8, true);
    // Without any slip the indicator is 0: both stay.
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(t1->cppQppIndicator.value(), 0);
    QCOMPARE(tp->GetCountOfForm(FORM_RC381), 1);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH8), 1);

    // CPP on a T4: RC381 goes in step 6 of the first pass and is counted once.
    addT4(tp, 30000, 1576.75, 0, 498.00, 3000);
    QCOMPARE(fam.Calculate(FROM_FORM, tp->GetFormData(FORM_RC381, false)), 1);
    QCOMPARE(t1Of(tp)->cppQppIndicator.value(), 1);
    QCOMPARE(tp->GetCountOfForm(FORM_RC381), 0);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH8), 1);
    QCOMPARE(fam.Calculate(FROM_NONE, nullptr), 0);

    // A Quebec T4 with QPP as well: QPP wins. RC381 comes back with the slip
    // totals (which the step does not count) and Schedule 8 is removed (counted).
    auto *qc = newSlip<TaxData_Slip_T4>(tp, SLIP_T4);
    qc->province = PROV_QC;
    qc->box14 = 10000.0;
    qc->box17 = 416.00;
    qc->box26 = 10000.0;
    QCOMPARE(fam.Calculate(FROM_SLIP, nullptr), 1);
    QCOMPARE(t1Of(tp)->cppQppIndicator.value(), 2);
    QCOMPARE(tp->GetCountOfForm(FORM_RC381), 1);
    QCOMPARE(tp->GetCountOfForm(FORM_SCH8), 0);
}

void TestCalcSteps::summaryPasswordSharedByBothSpouses()
{
    auto fam = buildReturn(CouplePensionSplit);
    IndividualTaxData *tp = fam->getTaxpayer();
    IndividualTaxData *sp = fam->getSpouse();
    auto *tks = dynamic_cast<TaxData_T1KSNew *>(tp->GetFormData(FORM_T1_SUMMARY, false));
    auto *sks = dynamic_cast<TaxData_T1KSNew *>(sp->GetFormData(FORM_T1_SUMMARY, false));
    tks->password = "Maple-42";
    sks->password = "other";
    fam->setCurIndv(CFamilyTaxData::kTaxpayer);
    fam->Calculate(FROM_FORM, tks);
    QCOMPARE(QString(tp->m_strPassword), QStringLiteral("Maple-42"));
    QCOMPARE(QString(sp->m_strPassword), QStringLiteral("Maple-42"));
    QCOMPARE(QString(sks->password.value()), QStringLiteral("Maple-42"));

    // Typed on the spouse's summary while the spouse is current, it is the
    // spouse's change that is taken over.
    sks->password = "Birch-7";
    fam->setCurIndv(CFamilyTaxData::kSpouse);
    fam->Calculate(FROM_FORM, sks);
    QCOMPARE(QString(tp->m_strPassword), QStringLiteral("Birch-7"));
    QCOMPARE(QString(tks->password.value()), QStringLiteral("Birch-7"));
}

void TestCalcSteps::summaryFigures()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    newPerson(tp, PROV_NR, QDate(1980, 1, 1), 5);
    auto *sch3 = dynamic_cast<TaxData_Sch3 *>(tp->GetFormData(FORM_SCH3, true));
    sch3->otherPropertyGain = -2400.0; // a net capital loss of 1,200 after the inclusion rate
    fam.Calculate(FROM_NONE, nullptr);
    auto *ks = dynamic_cast<TaxData_T1KSNew *>(tp->GetFormData(FORM_T1_SUMMARY, false));
    QCOMPARE(t1Of(tp)->taxableCapitalGains.value(), 0.0); // a living person keeps no negative gain
    QCOMPARE(ks->capitalLossCarryForward.value(), 1200.0);
    QCOMPARE(ks->averageTaxRate.value(), 0.0);           // no income at all
    QCOMPARE(ks->noBalanceFlag.value(), 1);
    QCOMPARE(ks->t1aDate.value(), QDate());               // no loss carry-back form

    // A summary whose own-entry flag for the benefit is set shows 0.
    ks->ccbOwnEntry = 1;
    fam.Calculate(FROM_NONE, nullptr);
    QCOMPARE(ks->ccbAmount.value(), 0.0);
}

void TestCalcSteps::rrspLimit_data()
{
    QTest::addColumn<double>("earned");
    QTest::addColumn<double>("pa");
    QTest::addColumn<double>("limit");
    QTest::newRow("18% of a small earned income less the PA") << 100.0 << 5.0 << 13.0;
    QTest::newRow("dollar limit less the PA") << 200000.0 << 1000.0 << 31490.0;
    QTest::newRow("negative earned income") << -5000.0 << 0.0 << 0.0;
    QTest::newRow("PA above 18%") << 10000.0 << 2000.0 << 0.0;
}

void TestCalcSteps::rrspLimit()
{
    QFETCH(double, earned);
    QFETCH(double, pa);
    QFETCH(double, limit);
    QCOMPARE(CSummaryUpdate::rrspLimit(earned, pa), limit);
}

void TestCalcSteps::childBenefit_data()
{
    QTest::addColumn<int>("under6");
    QTest::addColumn<int>("from6");
    QTest::addColumn<int>("disabled");
    QTest::addColumn<double>("income");
    QTest::addColumn<double>("benefit");
    QTest::newRow("no child") << 0 << 0 << 1 << 20000.0 << 0.0;
    QTest::newRow("one child aged 6 to 17, income at the threshold") << 0 << 1 << 0 << 36502.0 << 6570.0;
    QTest::newRow("one child under 6, no reduction") << 1 << 0 << 0 << 36502.0 << 7787.0;
    // 7,787 - 0.07 x 42,585 = 4,806.05
    QTest::newRow("one child, income 79,087") << 1 << 0 << 0 << 79087.0 << 4806.05;
    // first part ends (income - 36,502 > 42,585); 7,787 - (2,981 + 0.032 x 1,000) = 4,774
    QTest::newRow("one child, income 80,087") << 1 << 0 << 0 << 80087.0 << 4774.0;
    // four children: 4 x 6,570 = 26,280 - 0.23 x 10,000 = 23,980
    QTest::newRow("four children") << 0 << 4 << 0 << 46502.0 << 23980.0;
    // base 6,570 - (2,981 + 0.032 x 120,913) is below 0, and so is the
    // disability part 3,322 - 0.032 x 120,913: both floored at 0
    QTest::newRow("disability part floored at 0") << 0 << 1 << 1 << 200000.0 << 0.0;
    // 6,570 + 3,322 (no reduction below 36,502)
    QTest::newRow("disability part added") << 0 << 1 << 1 << 30000.0 << 9892.0;
}

void TestCalcSteps::childBenefit()
{
    QFETCH(int, under6);
    QFETCH(int, from6);
    QFETCH(int, disabled);
    QFETCH(double, income);
    QFETCH(double, benefit);
    QCOMPARE(qRound64(CBenefitEstimates::CalculateCCB2016(14, under6, from6, disabled, income) * 100) / 100.0,
             benefit);
}

void TestCalcSteps::gstCredit()
{
    // Single, no children, 1,000 above 11,039: supplement 20, so 340 + 20.
    QCOMPARE(CBenefitEstimates::CalculateGSTCredit(12039, false, 0, false, 0), 360.0);
    // Couple with two children: 680 + 2 x 179, reduced by 5% above 44,324.
    QCOMPARE(CBenefitEstimates::CalculateGSTCredit(30000, true, 24324, false, 2), 1038.0 - 500.0);
    QCOMPARE(CBenefitEstimates::CalculateGSTCredit(200000, false, 0, true, 1), 0.0);
}

void TestCalcSteps::schedule6Hints_data()
{
    QTest::addColumn<int>("jurisdiction");
    QTest::addColumn<int>("age");
    QTest::addColumn<double>("employment");
    QTest::addColumn<bool>("table");
    QTest::addColumn<bool>("v2");
    // Code 14 has no row of the table: the generic row (3,000 / 16,667) holds.
    QTest::newRow("code 14, working income at the minimum") << int(PROV_NR) << 40 << 3000.0 << true << false;
    QTest::newRow("code 14, inside both") << int(PROV_NR) << 40 << 10000.0 << true << true;
    QTest::newRow("code 16, above the table's maximum") << int(PROV_NR_217) << 40 << 20000.0 << false << true;
    QTest::newRow("code 14, above both") << int(PROV_NR) << 40 << 40000.0 << false << false;
    QTest::newRow("aged 18") << int(PROV_NR) << 18 << 10000.0 << false << false;
}

void TestCalcSteps::schedule6Hints()
{
    QFETCH(int, jurisdiction);
    QFETCH(int, age);
    QFETCH(double, employment);
    QFETCH(bool, table);
    QFETCH(bool, v2);
    CFamilyTaxData fam(MODE_FROM_FILE);
    IndividualTaxData *tp = fam.getTaxpayer();
    TaxData_T1New *t1 = newPerson(tp, jurisdiction, QDate(2024 - age, 1, 1), 5);
    t1->employmentIncome = employment;
    t1->netIncome = employment;
    QCOMPARE(tp->MaySchedule6Needed(), table);
    QCOMPARE(tp->MaySchedule6Needed_v2(), v2);
}

void TestCalcSteps::familySchedule6Hint()
{
    CFamilyTaxData fam(MODE_FROM_FILE);
    TaxData_T1New *a = newPerson(fam.getTaxpayer(), PROV_NR, QDate(1980, 1, 1), 0);
    TaxData_T1New *b = newPerson(fam.getSpouse(), PROV_NR, QDate(1981, 1, 1), 0);
    a->employmentIncome = 8000.0;
    a->netIncome = 8000.0;
    b->employmentIncome = 9000.0;
    b->netIncome = 9000.0;
    // Together 17,000 against the generic row's 1,150 and 28,783.
    QVERIFY(fam.MaySchedule6Needed());
    b->netIncome = 21000.0;
    QVERIFY(!fam.MaySchedule6Needed());
    b->netIncome = 9000.0;
    fam.getTaxpayer()->GetFormData(FORM_SCH6, true);
    QVERIFY(!fam.MaySchedule6Needed());
}

QTEST_GUILESS_MAIN(TestCalcSteps)
#include "tst_calcsteps.moc"
