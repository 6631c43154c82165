// The tax planner offscreen through its dialog: the maxima as typed, the
// sliders and the result lines before and after, on a single and on a
// coupled return; the open return and its file stay as they were.
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <functional>
#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "CT1AppConfig.h"
#include "DlgTaxPlanning.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

using RF = ReturnFixtures;

namespace {

// Cy earns 40,000 with 6,000 of tax deducted: well inside the first federal
// bracket (15%), with the non-resident surtax of 48% on the federal tax.
const char *const kSingle = R"(
person taxpayer
jurisdiction 14
form 1
set firstName Cy
set lastName Do
set dateOfBirth 1980-01-01
set maritalStatus 5
slip 1
set box14 40000
set box22 6000
)";

const char *const kCouple = R"(
person taxpayer
jurisdiction 14
form 1
set firstName Ann
set lastName Lee
set dateOfBirth 1975-03-10
set maritalStatus 0
slip 1
set box14 52000
form 9
set charitableDonations 1800
person spouse
jurisdiction 14
form 1
set firstName Bo
set lastName Lee
set dateOfBirth 1978-06-01
set maritalStatus 0
slip 1
set box14 18000
)";

CFamilyTaxData *build(const char *text)
{
    QString error;
    CFamilyTaxData *f = ReturnBuilder::build(QString::fromUtf8(text), &error);
    if (!f)
        qFatal("%s", qPrintable(error));
    f->setCurIndv(CFamilyTaxData::kTaxpayer);
    f->Calculate(FROM_NONE, nullptr);
    return f;
}

QString text(QWidget *d, const char *name)
{
    if (auto *l = d->findChild<QLabel *>(QString::fromLatin1(name)))
        return l->text();
    return d->findChild<QLineEdit *>(QString::fromLatin1(name))->text();
}

// The amount after "Balance Due]=" or "Refund]=" in a result line, signed as
// a balance (positive when owing).
double balanceIn(const QString &line)
{
    static const QRegularExpression re(QStringLiteral("\\[(Balance Due|Refund)\\]=(-?[0-9.]+)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return -1e9;
    const double v = m.captured(2).toDouble();
    return m.captured(1) == QLatin1String("Refund") ? -v : v;
}

void typeMaximum(QWidget *d, const char *edit, const QString &value)
{
    auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(edit));
    e->setText(value);
    Q_EMIT e->editingFinished();
}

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

} // namespace

class TestPlanner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void maximaAsTyped_data();
    void maximaAsTyped();
    void singleReturnIncomeAndDeduction();
    void coupledReturnLinesAndDonation();

private:
    Form_Return *openSaved(CFamilyTaxData *family, const QString &name);
    // Runs the planner with drive on its dialog; then checks that the open
    // return and its file are as they were.
    void plan(Form_Return *w, const QString &path, std::function<void(QWidget *)> drive);

    CT1AppConfig m_config;
    QTemporaryDir m_dir;
    TestReturnHost *m_host = nullptr;
};

void TestPlanner::init()
{
    RF::startWindowTest(m_config, m_dir.path());
    m_host = new TestReturnHost;
    m_host->show();
}

void TestPlanner::cleanup()
{
    delete m_host;
    m_host = nullptr;
    AppServices::setConfig(nullptr);
}

Form_Return *TestPlanner::openSaved(CFamilyTaxData *family, const QString &name)
{
    return RF::openSaved(*m_host, family, m_dir.filePath(name));
}

void TestPlanner::plan(Form_Return *w, const QString &path, std::function<void(QWidget *)> drive)
{
    const QByteArray bytes = RF::bytesOf(path);
    std::unique_ptr<CFamilyTaxData> before(new CFamilyTaxData(w->document()->getMode()));
    *before = *w->document();
    bool ran = false;
    RF::whenModal([&](QWidget *d) {
        QVERIFY(qobject_cast<DlgTaxPlanning *>(d));
        QCOMPARE(d->windowTitle(), QStringLiteral("Tax Planning"));
        drive(d);
        ran = true;
        static_cast<QDialog *>(d)->reject();
    });
    w->taxPlanning();
    QVERIFY(ran);
    QVERIFY(*w->document() == *before);
    QVERIFY(!w->isChanged());
    QVERIFY(!w->document()->getTaxpayer()->GetFormData(FORM_SCH7, false));
    QCOMPARE(RF::bytesOf(path), bytes);
    before->FreeData();
}

void TestPlanner::maximaAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("sliderMax");
    QTest::newRow("negative") << QStringLiteral("-50") << QStringLiteral("0") << 0;
    QTest::newRow("no number") << QStringLiteral("abc") << QStringLiteral("0") << 0;
    QTest::newRow("cents") << QStringLiteral("2500.40") << QStringLiteral("2500") << 2500;
    // Beyond what an amount field holds: bounded, so the slider's int
    // range takes it.
    QTest::newRow("huge") << QStringLiteral("1e15") << QStringLiteral("999999999") << 999999999;
}

void TestPlanner::maximaAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, sliderMax);
    std::unique_ptr<CFamilyTaxData> copy(build(kSingle));
    {
        DlgTaxPlanning dlg(copy.get());
        dlg.show();
        QWidget *d = &dlg;
        // A return without Schedule 7 or 9 starts from maxima of 0; the
        // income and deduction maxima show 0 once the dialog is built.
        for (const char *e : {"edtRRSPMax", "edtDonationMax", "edtIncomeMax", "edtDeductionMax"})
            QCOMPARE(text(d, e), QStringLiteral("0"));
        auto *slider = d->findChild<QSlider *>(QStringLiteral("sldIncome"));
        typeMaximum(d, "edtIncomeMax", QStringLiteral("3000"));
        slider->setValue(3000);
        QCOMPARE(text(d, "lblCurIncome"), QStringLiteral("3000"));
        // The first recalculation adds a Schedule 7 to the copy; a donation
        // of 0 adds no Schedule 9.
        QVERIFY(copy->getTaxpayer()->GetFormData(FORM_SCH7, false));
        QVERIFY(!copy->getTaxpayer()->GetFormData(FORM_SCH9, false));
        // The amount follows the maximum down.
        typeMaximum(d, "edtIncomeMax", typed);
        QCOMPARE(text(d, "edtIncomeMax"), shown);
        QCOMPARE(slider->maximum(), sliderMax);
        QCOMPARE(slider->value(), std::min(3000, sliderMax));
        QCOMPARE(text(d, "lblCurIncome"), QString::number(std::min(3000, sliderMax)));
        QCOMPARE(dlg.amount(DlgTaxPlanning::Income), double(std::min(3000, sliderMax)));
    }
    copy->FreeData();
}

void TestPlanner::singleReturnIncomeAndDeduction()
{
    Form_Return *w = openSaved(build(kSingle), QStringLiteral("single.r24"));
    plan(w, m_dir.filePath(QStringLiteral("single.r24")), [&](QWidget *d) {
        const QString before = text(d, "lblResult1_2");
        QVERIFY2(before.startsWith(QStringLiteral("Cy Do - ")), qPrintable(before));
        QCOMPARE(text(d, "lblResult1_1"), before);
        for (const char *l : {"lblResult2_1", "lblResult3_1", "lblResult2_2", "lblResult3_2"})
            QCOMPARE(text(d, l), QString());
        const double start = balanceIn(before);

        typeMaximum(d, "edtIncomeMax", QStringLiteral("1000"));
        d->findChild<QSlider *>(QStringLiteral("sldIncome"))->setValue(1000);
        // 1,000 more income in the 15% bracket: federal tax 150 and the
        // surtax 48% of it, 72: the balance grows by 222.
        QCOMPARE(balanceIn(text(d, "lblResult1_1")), start + 222.0);

        typeMaximum(d, "edtDeductionMax", QStringLiteral("1000"));
        d->findChild<QSlider *>(QStringLiteral("sldDeduction"))->setValue(1000);
        // A deduction of the same 1,000 takes it back.
        QCOMPARE(balanceIn(text(d, "lblResult1_1")), start);
        QCOMPARE(text(d, "lblResult1_2"), before);
        for (const char *l : {"lblResult2_1", "lblResult3_1"})
            QCOMPARE(text(d, l), QString());
    });
}

void TestPlanner::coupledReturnLinesAndDonation()
{
    Form_Return *w = openSaved(build(kCouple), QStringLiteral("couple.r24"));
    plan(w, m_dir.filePath(QStringLiteral("couple.r24")), [&](QWidget *d) {
        QVERIFY(text(d, "lblResult2_2").startsWith(QStringLiteral("Bo Lee - ")));
        QVERIFY(text(d, "lblResult3_2").startsWith(QStringLiteral("Family Result - ")));
        // Ann's Schedule 9 holds 1,800: the donation maximum and amount.
        QCOMPARE(text(d, "edtDonationMax"), QStringLiteral("1800"));
        auto *slider = d->findChild<QSlider *>(QStringLiteral("sldDonation"));
        QCOMPARE(slider->value(), 1800);
        const double start = balanceIn(text(d, "lblResult1_2"));
        // Without the gifts, Ann loses 200 x 15% + 1,600 x 29% = 494 of
        // federal credit and the surtax on it, 494 x 48% = 237.12: 731.12.
        slider->setValue(0);
        QCOMPARE(text(d, "lblCurDonation"), QStringLiteral("0"));
        QCOMPARE(balanceIn(text(d, "lblResult1_1")), start + 731.12);
        QVERIFY(text(d, "lblResult3_1").startsWith(QStringLiteral("Family Result - ")));
        slider->setValue(1800);
        QCOMPARE(text(d, "lblResult1_1"), text(d, "lblResult1_2"));
        typeMaximum(d, "edtIncomeMax", QStringLiteral("5000"));
        d->findChild<QSlider *>(QStringLiteral("sldIncome"))->setValue(2500);
        saveShot(d, QStringLiteral("tax_planning.png"));
    });
}

QTEST_MAIN(TestPlanner)
#include "tst_planner.moc"
