// The coupled-return optimiser: the bracket stair as a table, the grid
// searches against a brute-force search over the same grid on a fixture
// couple, and the Optimize command offscreen through its wizard and result
// dialog (refusals, a typed amount stored at "Optimize", the best result,
// "Re-Calculate", what cancelling and accepting leave in the open return and
// its file).
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QWizard>
#include <memory>
#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "support/FamilyHolder.h"
#include "FormTypes.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CoupledReturnOptimizer.h"
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "DoubleLineEdit.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "NumberStair.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

using RF = ReturnFixtures;

namespace {

// Ann draws a pension of 40,000 (all of it may be split on the T1032) and
// has 4,000 of bank interest; Bo earns 18,000. Each gives to charity.
const char *const kCouple = R"(
person taxpayer
jurisdiction 14
form 1
set firstName Ann
set lastName Lee
set dateOfBirth 1955-03-10
set maritalStatus 0
slip 2
set box16 40000
slip 8
set box13 4000
form 118
set role 0
form 9
set charitableDonations 1800
person spouse
jurisdiction 14
form 1
set firstName Bo
set lastName Lee
set dateOfBirth 1958-06-01
set maritalStatus 0
slip 1
set box14 18000
form 118
set role 1
form 9
set charitableDonations 200
)";

// With CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh) a dialog is saved
// there as a picture.
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    QVERIFY(w->grab().save(QDir(dir).filePath(name)));
}

Family buildCouple()
{
    QString error;
    Family f(ReturnBuilder::build(QString::fromUtf8(kCouple), &error));
    if (!f)
        qFatal("%s", qPrintable(error));
    f->setCurIndv(CFamilyTaxData::kTaxpayer);
    f->Calculate(FROM_NONE, nullptr);
    return f;
}

Family copyOf(CFamilyTaxData &f)
{
    Family c(new CFamilyTaxData(f.getMode()));
    *c = f;
    return c;
}

double familyBalance(CFamilyTaxData &f)
{
    double tp = 0, sp = 0, family = 0;
    f.GetFamilyReturnStatus(tp, sp, family);
    return family;
}

template <typename T>
T *formOf(IndividualTaxData *p, ENUMTYPE_FORM type)
{
    return dynamic_cast<T *>(p->GetFormData(type, false));
}

// The amounts the fixture's couple would enter: Ann's interest may be
// reported by Bo, 600 of joint interest, every donation shareable and 500
// of joint donations.
void fillAmounts(DataShareAmtDlg &a, CFamilyTaxData &f)
{
    a.fld_BankInterest_1 = 4000.0;
    a.fld_BankInterest_3 = 600.0;
    a.fld_Donation_1_Claimed = formOf<TaxData_Sch9>(f.getTaxpayer(), FORM_SCH9)->totalGifts.value();
    a.fld_Donation_2_Claimed = formOf<TaxData_Sch9>(f.getSpouse(), FORM_SCH9)->totalGifts.value();
    a.fld_Donation_1 = 1800.0;
    a.fld_Donation_2 = 200.0;
    a.fld_Donation_3 = 500.0;
    auto *t1032 = formOf<TaxData_T1032_New>(f.getTaxpayer(), FORM_T1032);
    a.fld_Pension_1 = a.fld_Pension_2 = t1032->eligiblePension.value();
    a.fld_Pension_1_Claimed = a.fld_Pension_2_Claimed = t1032->electionAmount.value();
    a.Calculate();
}

} // namespace

class TestOptimiser : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void stairTable_data();
    void stairTable();
    void stairKeepsThresholdsInOrder();
    void shareableAmountsAreBounded();
    void optimisedSplitIsTheLowestOfTheGrid();
    void refusals();
    void cancelLeavesReturnAndFile();
    void typedAmountBestResultAndReCalculate();
    void acceptWritesOnlyTheBestSplit();

private:
    Form_Return *openSaved(CFamilyTaxData *family, const QString &name);

    CT1AppConfig m_config;
    QTemporaryDir m_dir;
    TestReturnHost *m_host = nullptr;
};

void TestOptimiser::init()
{
    RF::startWindowTest(m_config, m_dir.path());
    m_host = new TestReturnHost;
    m_host->show();
}

void TestOptimiser::cleanup()
{
    delete m_host;
    m_host = nullptr;
    AppServices::setConfig(nullptr);
}

Form_Return *TestOptimiser::openSaved(CFamilyTaxData *family, const QString &name)
{
    return RF::openSaved(*m_host, family, m_dir.filePath(name));
}

void TestOptimiser::stairTable_data()
{
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("aLimit");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("bLimit");
    QTest::addColumn<double>("most");
    QTest::addColumn<double>("least");
    const QList<double> t{100, 200, 300};
    QTest::newRow("no thresholds") << QList<double>{} << 50000.0 << 1000.0 << 10000.0 << 1000.0 << 0.0 << 0.0;
    QTest::newRow("both below the first") << t << 50.0 << 10.0 << 20.0 << 10.0 << 0.0 << 0.0;
    // a (250, level 2) gives to b (50, level 0): up = 100-50 = 50 ties down =
    // 250-200 = 50, so the step is down (50; a 200, b 100, h 1); then up =
    // 100-100 = 0 < down = 100, l 1. Both at level 1 (floor 100, ceiling 200):
    // most = 50 + min(950, 200-100, 200-100) = 150; least = 50 - min(1050,
    // 200-200, 100-100) = 50.
    QTest::newRow("taxpayer gives") << t << 250.0 << 1000.0 << 50.0 << 1000.0 << 150.0 << 50.0;
    QTest::newRow("spouse gives, negated") << t << 50.0 << 1000.0 << 250.0 << 1000.0 << -150.0 << -50.0;
    // The first step (50) exceeds the limit 30: the whole limit moves.
    QTest::newRow("limit runs out") << t << 250.0 << 30.0 << 50.0 << 1000.0 << 30.0 << 30.0;
    // Equal levels (1): the spouse (120) gives to a (150): most = min(1000,
    // 200-150, 120-100) = 20, least = -min(1000, 200-120, 150-100) = -50;
    // negated: a gives 50 at least, and takes 20 at most.
    QTest::newRow("equal levels") << t << 150.0 << 1000.0 << 120.0 << 1000.0 << -20.0 << 50.0;
    // Top bracket (level 3, floor 300): the spouse (400) gives: most =
    // min(1000, 400-300) = 100, least = -min(1000, 500-300) = -200; negated.
    QTest::newRow("top bracket") << t << 500.0 << 1000.0 << 400.0 << 1000.0 << -100.0 << 200.0;
}

void TestOptimiser::stairTable()
{
    QFETCH(QList<double>, steps);
    QFETCH(double, a);
    QFETCH(double, aLimit);
    QFETCH(double, b);
    QFETCH(double, bLimit);
    QFETCH(double, most);
    QFETCH(double, least);
    NumberStair stair;
    for (double s : steps)
        stair.AddStepAmt(s);
    double gotMost = -1, gotLeast = -1;
    stair.Optimize(PersonalAmt(a, aLimit), PersonalAmt(b, bLimit), gotMost, gotLeast);
    QCOMPARE(gotMost, most);
    QCOMPARE(gotLeast, least);
}

void TestOptimiser::stairKeepsThresholdsInOrder()
{
    NumberStair stair;
    for (double s : {300.0, 100.0, 200.0, 200.0})
        stair.AddStepAmt(s);
    QCOMPARE(stair.GetMaxLevel(), 4);
    QCOMPARE(stair.GetStepAmt(-1), 100.0);
    QCOMPARE(stair.GetStepAmt(2), 200.0);
    QCOMPARE(stair.GetStepAmt(3), 300.0);
    QCOMPARE(stair.GetLevel(99.99), 0);
    QCOMPARE(stair.GetLevel(199.99), 1);
    QCOMPARE(stair.GetLevel(200), 3);
    QCOMPARE(stair.GetLevel(1e6), 4);
}

void TestOptimiser::shareableAmountsAreBounded()
{
    DataShareAmtDlg a;
    a.fld_BankInterest_1 = -500.0;
    a.fld_CapGain_3 = -1.0;
    a.fld_Donation_1_Claimed = 300.0;
    a.fld_Donation_1 = 450.0;
    a.fld_Donation_2_Claimed = 300.0;
    a.fld_Donation_2 = 120.0;
    QCOMPARE(a.Calculate(), 0);
    QCOMPARE(a.fld_BankInterest_1.value(), 0.0);
    QCOMPARE(a.fld_CapGain_3.value(), 0.0);
    QCOMPARE(a.fld_Donation_1.value(), 300.0);
    QCOMPARE(a.fld_Donation_2.value(), 120.0);
}

void TestOptimiser::optimisedSplitIsTheLowestOfTheGrid()
{
    Family open = buildCouple();
    DataShareAmtDlg amounts;
    fillAmounts(amounts, *open);
    const double pensionMax = amounts.fld_Pension_1;
    QCOMPARE(pensionMax, 40000.0);
    const double before = familyBalance(*open);

    Family best = copyOf(*open);
    CoupledReturnOptimizer opt(*best);
    opt.DoCoupledReturnOptimize(&amounts);
    const double optimised = familyBalance(*best);
    QVERIFY2(optimised < before - 100, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(optimised)));
    // The upper end of a search is never tried.
    for (double v : opt.triedValues())
        QVERIFY(v < pensionMax);

    // The same grid searched in full: every pension split from 0 in steps of
    // 100 (splits above half the pension count as half) with every donation
    // share from -1,800 to 700 in steps of 100, over the interest and capital
    // gains as the optimiser moved them.
    IndividualTaxData *tp = best->getTaxpayer();
    IndividualTaxData *sp = best->getSpouse();
    const double bestSplit = formOf<TaxData_T1032_New>(tp, FORM_T1032)->electionAmount;
    const double bestShare = formOf<TaxData_Sch9>(tp, FORM_SCH9)->sharedDonationAdjustment;
    Family grid = copyOf(*best);
    auto *a1032 = formOf<TaxData_T1032_New>(grid->getTaxpayer(), FORM_T1032);
    auto *b1032 = formOf<TaxData_T1032_New>(grid->getSpouse(), FORM_T1032);
    auto *a9 = formOf<TaxData_Sch9>(grid->getTaxpayer(), FORM_SCH9);
    auto *b9 = formOf<TaxData_Sch9>(grid->getSpouse(), FORM_SCH9);
    double lowest = 1e12, atSplit = 0, atShare = 0;
    for (double split = 0; split <= 20000; split += 100) {
        for (double share = -1800; share < 700; share += 100) {
            a1032->electionAmount = split;
            b1032->electionAmount = split;
            a9->sharedDonationAdjustment = share;
            b9->sharedDonationAdjustment = 500 - share;
            grid->Calculate(FROM_NONE, nullptr);
            const double bal = familyBalance(*grid);
            if (bal < lowest) {
                lowest = bal;
                atSplit = split;
                atShare = share;
            }
        }
    }
    QVERIFY2(optimised <= lowest + 0.005, qPrintable(QStringLiteral("optimiser %1 at (%2, %3); grid %4 at (%5, %6)")
                                                          .arg(optimised)
                                                          .arg(bestSplit)
                                                          .arg(bestShare)
                                                          .arg(lowest)
                                                          .arg(atSplit)
                                                          .arg(atShare)));
    // The spouse's share of the joint donations is what the taxpayer's leaves.
    QCOMPARE(formOf<TaxData_Sch9>(sp, FORM_SCH9)->sharedDonationAdjustment.value(), 500 - bestShare);
    QCOMPARE(formOf<TaxData_T1032_New>(sp, FORM_T1032)->electionAmount.value(), bestSplit);
}

void TestOptimiser::refusals()
{
    // A single return only hears that the command is for couples.
    Form_Return *single = m_host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Cy"), QStringLiteral("Do")));
    single->optimizeReturn();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Right now, optimize function is only targeted coupled tax "
                                                      "return for married/common-law tax returns."));
    QVERIFY(!single->isChanged());

    // Two T1032 forms of which neither names the transferer.
    Form_Return *w = m_host->presentAReturn(nullptr, buildCouple().release());
    formOf<TaxData_T1032_New>(w->document()->getTaxpayer(), FORM_T1032)->role = 1;
    formOf<TaxData_T1032_New>(w->document()->getSpouse(), FORM_T1032)->role = 1;
    Family before = copyOf(*w->document());
    w->optimizeReturn();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please answer who is the pension transferer in form T1032 first."));
    QVERIFY(*w->document() == *before);
}

void TestOptimiser::cancelLeavesReturnAndFile()
{
    Form_Return *w = openSaved(buildCouple().release(), QStringLiteral("couple.r24"));
    const QString path = m_dir.filePath(QStringLiteral("couple.r24"));
    const QByteArray bytes = RF::bytesOf(path);
    Family before = copyOf(*w->document());

    // Cancelled in the wizard, after typing an amount.
    RF::whenModal([](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        QVERIFY(wiz);
        QCOMPARE(wiz->windowTitle(), QStringLiteral("Identify Shareable Amounts"));
        QCOMPARE(wiz->buttonText(QWizard::FinishButton), QStringLiteral("Optimize"));
        auto *edit = wiz->currentPage()->findChild<DoubleLineEdit *>(QStringLiteral("fld_BankInterest_1"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("4000"));
        QTest::keyClick(edit, Qt::Key_Tab);
        wiz->reject();
    });
    w->optimizeReturn();
    QVERIFY(*w->document() == *before);
    QVERIFY(!w->isChanged());

    // Optimised, then closed with "No Change and Close" after a slider move.
    RF::whenModal([](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        auto *edit = wiz->currentPage()->findChild<DoubleLineEdit *>(QStringLiteral("fld_BankInterest_1"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("4000"));
        RF::whenModal([](QWidget *r) {
            auto *dlg = qobject_cast<DlgOptimizeReturn *>(r);
            QVERIFY(dlg);
            dlg->findChild<QSlider *>(QStringLiteral("sldPensionSplit"))->setValue(5000);
            dlg->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        });
        wiz->button(QWizard::FinishButton)->click();
    });
    w->optimizeReturn();
    QVERIFY(*w->document() == *before);
    QVERIFY(!w->isChanged());
    QCOMPARE(RF::bytesOf(path), bytes);
}

void TestOptimiser::typedAmountBestResultAndReCalculate()
{
    Form_Return *w = m_host->presentAReturn(nullptr, buildCouple().release());
    // What the optimiser makes of the amounts typed below, on a copy of ours.
    Family expected = copyOf(*w->document());
    DataShareAmtDlg amounts;
    fillAmounts(amounts, *expected);
    CoupledReturnOptimizer(*expected).DoCoupledReturnOptimize(&amounts);
    const QString bestFamily = expected->GetFamilyReturnStatusString();
    const double bestSplit = formOf<TaxData_T1032_New>(expected->getTaxpayer(), FORM_T1032)->electionAmount;
    const double bestDonation = 1800 + formOf<TaxData_Sch9>(expected->getTaxpayer(), FORM_SCH9)->sharedDonationAdjustment;

    QString maxDonation, bestLine, bestTitle, currentAtStart, currentAfterMove, currentAfterReCalc;
    double donationAfterReCalc = -1;
    RF::whenModal([&](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        QWidget *page = wiz->currentPage();
        auto type = [page](const char *name, const QString &text, bool leave) {
            auto *edit = page->findChild<DoubleLineEdit *>(QString::fromLatin1(name));
            edit->setFocus();
            QTest::keyClicks(edit, text);
            if (leave)
                QTest::keyClick(edit, Qt::Key_Tab);
        };
        // 2,500 typed as Ann's shareable donations is lowered to the 1,800
        // her Schedule 9 holds.
        type("fld_BankInterest_1", QStringLiteral("4000"), true);
        type("fld_BankInterest_3", QStringLiteral("600"), true);
        type("fld_Donation_1", QStringLiteral("2500"), true);
        type("fld_Donation_2", QStringLiteral("200"), true);
        // Still in its editor when "Optimize" is clicked.
        type("fld_Donation_3", QStringLiteral("500"), false);
        saveShot(wiz, QStringLiteral("optimize_amounts.png"));
        RF::whenModal([&](QWidget *r) {
            auto *dlg = qobject_cast<DlgOptimizeReturn *>(r);
            auto label = [dlg](const char *name) {
                return dlg->findChild<QLabel *>(QString::fromLatin1(name))->text();
            };
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Optimize Tax Return"));
            QCOMPARE(label("lblName1"), QStringLiteral("Ann Lee"));
            maxDonation = label("lblMaxDonation");
            bestLine = label("lblFamilyBest");
            bestTitle = label("lblBestResultTitle");
            currentAtStart = label("lblFamilyResult");
            saveShot(dlg, QStringLiteral("optimize_result.png"));
            dlg->findChild<QSlider *>(QStringLiteral("sldDonation"))->setValue(0);
            dlg->findChild<QSlider *>(QStringLiteral("sldPensionSplit"))->setValue(0);
            currentAfterMove = label("lblFamilyResult");
            dlg->findChild<QPushButton *>(QStringLiteral("btnReCalc"))->click();
            currentAfterReCalc = label("lblFamilyResult");
            donationAfterReCalc = dlg->currentDonation();
            QCOMPARE(dlg->currentPensionSplit(), bestSplit);
            dlg->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        });
        wiz->button(QWizard::FinishButton)->click();
    });
    w->optimizeReturn();
    // 1,800 + 200 + 500: the amount left in its editor counts.
    QCOMPARE(maxDonation, QStringLiteral("2500.00"));
    // The best result is the optimiser's own, donations included.
    QCOMPARE(bestLine, bestFamily);
    QCOMPARE(currentAtStart, bestFamily);
    QCOMPARE(bestTitle, QStringLiteral("Best Result: pension split = [%1]").arg(bestSplit, 0, 'f', 2));
    QVERIFY(currentAfterMove != bestFamily);
    QCOMPARE(currentAfterReCalc, bestFamily);
    QCOMPARE(donationAfterReCalc, bestDonation);
}

void TestOptimiser::acceptWritesOnlyTheBestSplit()
{
    Form_Return *w = openSaved(buildCouple().release(), QStringLiteral("accept.r24"));
    Family before = copyOf(*w->document());
    double best = -1;
    RF::whenModal([&](QWidget *d) {
        auto *wiz = qobject_cast<WizardBase *>(d);
        auto *edit = wiz->currentPage()->findChild<DoubleLineEdit *>(QStringLiteral("fld_BankInterest_1"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("4000"));
        RF::whenModal([&](QWidget *r) {
            auto *dlg = qobject_cast<DlgOptimizeReturn *>(r);
            best = dlg->bestPensionSplit();
            // A split tried later is not the one written.
            dlg->findChild<QSlider *>(QStringLiteral("sldPensionSplit"))->setValue(int(best) + 3000);
            dlg->findChild<QPushButton *>(QStringLiteral("btnOptimize"))->click();
        });
        wiz->button(QWizard::FinishButton)->click();
    });
    w->optimizeReturn();
    QVERIFY(best > 0);
    QVERIFY(w->isChanged());
    CFamilyTaxData *doc = w->document();
    for (IndividualTaxData *p : {doc->getTaxpayer(), doc->getSpouse()}) {
        auto *t1032 = formOf<TaxData_T1032_New>(p, FORM_T1032);
        QCOMPARE(t1032->electionAmount.value(), best);
        QCOMPARE(int(t1032->electionFlag), 1);
    }
    // The split is the only change: the interest moved by the optimiser
    // stays in its copy.
    for (IndividualTaxData *p : {before->getTaxpayer(), before->getSpouse()}) {
        auto *t1032 = formOf<TaxData_T1032_New>(p, FORM_T1032);
        t1032->electionAmount = best;
        t1032->electionFlag = 1;
    }
    before->Calculate(FROM_NONE, nullptr);
    QVERIFY(*doc == *before);
    QCOMPARE(formOf<TaxData_T1New>(doc->getTaxpayer(), FORM_T1)->sharedInterestAdjustment.value(), 0.0);
}

QTEST_MAIN(TestOptimiser)
#include "tst_optimiser.moc"
