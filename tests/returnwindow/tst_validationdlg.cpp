// The validation results dialog (one tab per person, headings, count lines,
// numbered messages) and the return window's validation command that fills
// it, offscreen; with CORVELLA_SCREENSHOT_DIR set the dialog is also saved as
// a picture.
#include <QtTest>
#include <QApplication>
#include <QMessageBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "CValidateRecords.h"
#include "DlgValidationMsgs.h"
#include "FormTables.h"
#include "Form_Return.h"
#include "ReturnValidationCommand.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"

namespace {
_STRUCT_FORM_VALIDATE_INFO *record(int kind, int type, const QStringList &messages)
{
    auto *r = new _STRUCT_FORM_VALIDATE_INFO;
    r->kind = kind;
    r->type = type;
    for (const QString &m : messages)
        r->messages.push_back(CString(m));
    return r;
}

QListWidget *tabList(DlgValidationMsgs &dlg, int tab)
{
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
    auto *scroll = tabs ? qobject_cast<QScrollArea *>(tabs->widget(tab)) : nullptr;
    return scroll ? qobject_cast<QListWidget *>(scroll->widget()) : nullptr;
}

QStringList lines(QListWidget *list)
{
    QStringList out;
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The records of one person as the dialog test uses them: a T4 slip, two
// forms in a row (the first with ten messages), a form record without text
// and the return-level record.
void fillRecords(ValidateRecordList &list)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("message %1").arg(i);
    list.push_back(record(1, 1, {QStringLiteral("slip finding")}));
    list.push_back(record(2, 6, ten));
    list.push_back(record(2, 7, {QStringLiteral("form finding")}));
    list.push_back(record(2, 3, {}));
    list.push_back(record(4, 0, {QStringLiteral("cross one"), QStringLiteral("cross two")}));
}
} // namespace

class TestValidationDlg : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tabsHeadingsAndCounts();
    void coupledReturnShownFromTheSpouse();
    void askFirstAnsweredNoShowsNothing();
    void noFindingsOffersTheWarnings_data();
    void noFindingsOffersTheWarnings();
    void screenshot();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestValidationDlg::init() { ReturnFixtures::startWindowTest(m_config, m_dir.path()); }
void TestValidationDlg::cleanup() { AppServices::setConfig(nullptr); }

void TestValidationDlg::tabsHeadingsAndCounts()
{
    CValidateRecords first, second;
    fillRecords(first.list());
    DlgValidationMsgs dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Validation Result"));
    QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("There are validation errors. Click tax payer's name tab to display detail errors."));
    dlg.loadValErrors(QStringLiteral("Ann Lee"), first.list(), true, QStringLiteral("Bob Lee"), second.list());
    auto *tabs = dlg.findChild<QTabWidget *>(QStringLiteral("tabPeople"));
    QCOMPARE(tabs->count(), 2); // the designer's two tabs are gone
    QCOMPARE(tabs->tabText(0), QStringLiteral("Ann Lee"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Bob Lee"));

    const QString t4 = QString::fromUtf8(Global_Slips_Info[1].name);
    const QString sch5 = QString::fromUtf8(Global_Forms_Info[6].formName);
    const QString sch7 = QString::fromUtf8(Global_Forms_Info[7].formName);
    QStringList expected = {QStringLiteral("------- Tax Slips -------"), QStringLiteral("[%1] - 1 errors found").arg(t4),
                            QStringLiteral(" 1 - slip finding"), QString(),
                            QStringLiteral("------- Tax Forms -------"), QStringLiteral("[%1] - 10 errors found").arg(sch5)};
    for (int i = 1; i <= 9; ++i)
        expected << QStringLiteral(" %1 - message %1").arg(i);
    expected << QStringLiteral("10 - message 10") << QString() << QStringLiteral("[%1] - 1 errors found").arg(sch7)
             << QStringLiteral(" 1 - form finding") << QString()
             << QStringLiteral("------- Cross Tax Forms Validation -------") << QStringLiteral(" 1 - cross one")
             << QStringLiteral(" 2 - cross two") << QString();
    QListWidget *list = tabList(dlg, 0);
    QCOMPARE(lines(list), expected);
    QCOMPARE(list->font().pointSize(), 12);
    // Count lines in red, headings and messages in the list's own colour.
    QCOMPARE(list->item(1)->foreground().color(), QColor(QStringLiteral("#ff3566")));
    QCOMPARE(list->item(1)->foreground().style(), Qt::SolidPattern);
    QCOMPARE(list->item(0)->foreground().style(), Qt::NoBrush);
    QCOMPARE(list->item(2)->foreground().style(), Qt::NoBrush);
    QCOMPARE(lines(tabList(dlg, 1)),
             QStringList{QStringLiteral("There are no validation errors found in this return, Please check spouse's side.")});

    // Ok closes it as accepted.
    dlg.show();
    dlg.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestValidationDlg::coupledReturnShownFromTheSpouse()
{
    TestReturnHost host;
    CFamilyTaxData *family = ReturnBuilder::build(ReturnFixtures::validationFixture(QStringLiteral("coupled.txt")));
    QVERIFY(family);
    Form_Return *w = host.presentAReturn(nullptr, family);
    QCOMPARE(family->setCurIndv(-1), -1);
    QCOMPARE(w->ValidateTaxReturn(2, true, false), 1);
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Validation Result"));
    // The spouse shown first holds the one record; the taxpayer's tab says so.
    QCOMPARE(shown[0].text, QStringLiteral("[tab] Di Couple\n------- Cross Tax Forms Validation -------\n"
                                           " 1 - There is a T3 slip which has sharing percentage set to 0. Please correct the sharing percentage or remove the T3 slip.\n\n"
                                           "[tab] Cy Couple\n"
                                           "There are no validation errors found in this return, Please check spouse's side.\n"));
}

void TestValidationDlg::askFirstAnsweredNoShowsNothing()
{
    TestReturnHost host;
    CFamilyTaxData *family = ReturnBuilder::build(ReturnFixtures::validationFixture(QStringLiteral("findings.txt")));
    QVERIFY(family);
    Form_Return *w = host.presentAReturn(nullptr, family);
    CMessageHook::pushAnswer(QMessageBox::No);
    // Two records (the T1135's and the return-level one) however it is answered.
    QCOMPARE(w->ValidateTaxReturn(2, false, true), 2);
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, ReturnValidationCommand::askToViewText());
}

void TestValidationDlg::noFindingsOffersTheWarnings_data()
{
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<bool>("offer");
    QTest::addColumn<QStringList>("starts");
    const QString residency = QStringLiteral("Please confirm tax residency");
    QTest::newRow("clean") << QStringLiteral("clean.txt") << true
                           << QStringList{ReturnValidationCommand::passedText(), residency,
                                          QStringLiteral("If you or your spouse receive an RC210 slip"),
                                          QStringLiteral("If the taxpayer opened first FHSA in 2024")};
    QTest::newRow("not offered") << QStringLiteral("clean.txt") << false << QStringList{};
    // No T1: no records, and of the person's prompts only the residency one.
    QTest::newRow("T1159 only") << QStringLiteral("t1159.txt") << true
                                << QStringList{ReturnValidationCommand::passedText(), residency};
}

void TestValidationDlg::noFindingsOffersTheWarnings()
{
    QFETCH(QString, fixtureName);
    QFETCH(bool, offer);
    QFETCH(QStringList, starts);
    TestReturnHost host;
    CFamilyTaxData *family = ReturnBuilder::build(ReturnFixtures::validationFixture(fixtureName));
    QVERIFY(family);
    Form_Return *w = host.presentAReturn(nullptr, family);
    QCOMPARE(w->ValidateTaxReturn(2, offer, false), 0);
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(shown[i].text.startsWith(starts[i]), qPrintable(shown[i].text));
}

void TestValidationDlg::screenshot()
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("screenshots only when CORVELLA_SCREENSHOT_DIR is set");
    CValidateRecords first, second;
    fillRecords(first.list());
    DlgValidationMsgs dlg;
    dlg.loadValErrors(QStringLiteral("Ann Lee"), first.list(), true, QStringLiteral("Bob Lee"), second.list());
    dlg.resize(750, 650);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY(dlg.grab().save(dir + QStringLiteral("/validation_results.png")));
}

QTEST_MAIN(TestValidationDlg)
#include "tst_validationdlg.moc"
