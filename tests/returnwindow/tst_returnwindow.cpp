// The return window over real returns: the road from a new return to a
// reopened file, the new-return wizard, and the navigation tree.
#include <QtTest>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include "AppServices.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "DataNewReturnBasic.h"
#include "DlgImportOption_Info.h"
#include "EventForwardEdit.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MyEvent.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include "ScrollTaxForm.h"
#include "TaxData_T1New.h"
#include "support/ReturnFixtures.h"
#include "support/TestReturnHost.h"
#include "WizardBase.h"

using RF = ReturnFixtures;

class TestReturnWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void newEditSaveReopen();
    void wizardRefusesBlankLastNameAndInventsNoSpouseDate();
    void treeOfCoupledReturn();
    void treeContextMenuBySelection();
    void headingsShowTheirQuickHelp();

private:
    CT1AppConfig m_config;
    QTemporaryDir m_dir;
};

void TestReturnWindow::init()
{
    ReturnFixtures::startWindowTest(m_config, m_dir.path());
}

void TestReturnWindow::cleanup()
{
    AppServices::setConfig(nullptr);
}

void TestReturnWindow::newEditSaveReopen()
{
    TestReturnHost host;
    host.show();
    RF::whenModal([](QWidget *w) {
        auto *wiz = qobject_cast<WizardBase *>(w);
        QVERIFY(wiz);
        QCOMPARE(wiz->windowTitle(), QStringLiteral("Create a new tax return"));
        QCOMPARE(wiz->currentId(), 0);
        ReturnFixtures::fillWizardFirstPage(wiz->currentPage(), QStringLiteral("Ann"), QStringLiteral("Smith"));
        wiz->button(QWizard::NextButton)->click();
        QCOMPARE(wiz->currentId(), 2); // the spouse page is skipped
        wiz->button(QWizard::FinishButton)->click();
    });
    host.commands().actionNewReturn();
    Form_Return *w = host.currentReturn();
    QVERIFY(w);
    QCOMPARE(w->getTitle(), QStringLiteral("Untitled (unsaved)"));
    QVERIFY(w->currentForm());
    QCOMPARE(int(w->currentForm()->getType()), 1); // the T1 is shown

    // A T4 slip, shown from the tree, and its box 14 typed in.
    STRUCT_SLIPDATA_ITEM_2004 *t4 = w->document()->NewSlipData(SLIP_T4, 0, 0);
    QVERIFY(t4);
    w->syncFolderView(false, true);
    w->folderView()->ShowItem(FROM_SLIP, t4->id);
    QCOMPARE(w->currentForm(), t4->pSlip);
    const QString before = RF::resultText(w);
    auto *box14 = qobject_cast<QLineEdit *>(RF::shownPage(w)->editorFor(QStringLiteral("box14")));
    QVERIFY(box14);
    box14->setFocus();
    QTest::keyClicks(box14, QStringLiteral("52000"));
    QTest::keyClick(box14, Qt::Key_Return);
    QCOMPARE(t4->pSlip->amount(QStringLiteral("box14")), 52000.0);
    const QString after = RF::resultText(w);
    // The line shows the figure of the recalculation the edit ran: 52,000 of
    // employment, nothing deducted. Tax 52,000 x 15% = 7,800.00; credits
    // (basic 15,705 + Canada employment 1,433) x 15% = 2,570.70; basic
    // federal tax 5,229.30; surtax 48% = 2,510.06; balance due 7,739.36.
    QCOMPARE(after, QStringLiteral("Ann [Bal. Due: 7739.36]"));
    // The T4 reached the T1: its total income, and a result line that moved.
    double totalIncome = 0;
    w->document()->getFedAmountClaimed(150, totalIncome);
    QCOMPARE(totalIncome, 52000.0);
    QVERIFY2(after != before, qPrintable(before + " / " + after));
    QVERIFY(w->isChanged());

    // Save asks for a name (the return has none), then the window is unchanged.
    const QString path = m_dir.filePath(QStringLiteral("smith.r24"));
    CMessageHook::pushInput(path);
    host.commands().actionSaveReturn();
    QCOMPARE(host.statusMessages().last(), QStringLiteral("File saved"));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!w->isChanged());

    // Closing an unchanged saved return asks nothing.
    const int shownBefore = CMessageHook::shown().size();
    host.commands().actionCloseReturn();
    QCOMPARE(CMessageHook::shown().size(), shownBefore);
    QCOMPARE(host.openCount(), 0);

    QString p = path;
    host.commands().openReturnFile(p);
    QCOMPARE(host.openCount(), 1);
    Form_Return *again = host.currentReturn();
    QCOMPARE(host.statusMessages().last(), QStringLiteral("File read successfully"));
    QCOMPARE(RF::resultText(again), after);
    std::list<STRUCT_SLIPDATA_ITEM_2004 *> slips;
    again->document()->getCurIndvTaxData()->GetSlipDataList(SLIP_T4, slips);
    QCOMPARE(int(slips.size()), 1);
    QCOMPARE(slips.front()->pSlip->amount(QStringLiteral("box14")), 52000.0);
    QVERIFY(!again->isChanged());
}

void TestReturnWindow::wizardRefusesBlankLastNameAndInventsNoSpouseDate()
{
    TestReturnHost host;
    bool refused = false;
    RF::whenModal([&refused](QWidget *w) {
        auto *wiz = qobject_cast<WizardBase *>(w);
        auto *last = wiz->currentPage()->findChild<QLineEdit *>(QStringLiteral("fld_LastName"));
        last->setFocus();
        QTest::keyClicks(last, QStringLiteral("   "));
        QTest::keyClick(last, Qt::Key_Tab);
        wiz->button(QWizard::NextButton)->click();
        refused = wiz->currentId() == 0;
        last->setFocus();
        last->selectAll();
        QTest::keyClicks(last, QStringLiteral("Wong"));
        QTest::keyClick(last, Qt::Key_Tab);
        wiz->currentPage()->findChild<QRadioButton *>(QStringLiteral("fld_MaritalStatus_0"))->click();
        wiz->button(QWizard::NextButton)->click();
        wiz->button(QWizard::FinishButton)->click();
    });
    host.commands().actionNewReturn();
    QVERIFY(refused);
    Form_Return *w = host.currentReturn();
    QVERIFY(w);
    auto *t1 = w->document()->GetFormData(ENUMTYPE_FORM(1), false);
    QVERIFY(t1);
    QCOMPARE(t1->value(QStringLiteral("dateOfBirth")).toDate(), QDate(1980, 1, 1));
    QVERIFY(!t1->value(QStringLiteral("spouseDateOfBirth")).toDate().isValid());
}

void TestReturnWindow::treeOfCoupledReturn()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newCoupled());
    // The summary (93) and the other hidden types are in the return, not in the tree.
    QVERIFY(w->document()->GetFormData(ENUMTYPE_FORM(93), false));
    const QString expected = QStringLiteral(
        "+ Start\n"
        "+ Tax Slips\n"
        "  - T4\n"
        "  - S-T5\n"
        "+ Brisk Wizard\n"
        "  - General\n"
        "  - Last Year Amounts\n"
        "  - Dependants\n"
        "  - Medical Expenses\n"
        "  - RRSP Contributions\n"
        "+ Tax Notes\n"
        "  - Note\n"
        "+ Tax Forms\n"
        "  - T1\n"
        "  - Schedule A/B\n"
        "  - T2125\n"
        "  - T2125\n"
        "+ Result\n");
    QCOMPARE(w->folderView()->dump(), expected);

    // The spouse's tree: her own slip and the shared one.
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("comboBox"));
    QCOMPARE(combo->count(), 2);
    combo->setCurrentIndex(1);
    QCOMPARE(w->document()->getCurIndv(), int(CFamilyTaxData::kSpouse));
    // Her shared copy came before her own slip.
    QVERIFY2(w->folderView()->dump().contains(QStringLiteral("+ Tax Slips\n  - S-T5\n  - T4\n+ Brisk")),
             qPrintable(w->folderView()->dump()));
    QVERIFY(w->currentForm()); // the first form of the spouse is shown
}

void TestReturnWindow::treeContextMenuBySelection()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newCoupled());
    FolderView *tree = w->folderView();
    QString title;
    int kind = -1;
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    QVERIFY(!tree->contextMenuKind(title, kind));
    const struct
    {
        QTreeWidgetItem *item;
        const char *title;
        int kind;
    } cases[] = {
        {tree->headingSlips(), "Slips menu", 0},      {tree->headingSlips()->child(0), "Slip menu", 1},
        {tree->headingForms(), "Forms menu", 10},     {tree->headingForms()->child(0), "Form menu", 11},
        {tree->headingNotes(), "Note menu", 20},      {tree->headingNotes()->child(0), "Note menu", 21},
    };
    for (const auto &c : cases) {
        tree->setCurrentItem(c.item);
        QVERIFY(tree->contextMenuKind(title, kind));
        QCOMPARE(title, QLatin1String(c.title));
        QCOMPARE(kind, c.kind);
    }
    tree->setCurrentItem(tree->headingResult());
    int k = 0, type = 0, id = 0;
    QVERIFY(tree->getSelectedData(k, type, id));
    QCOMPARE(k, 99);
    QCOMPARE(type, 93);
    tree->setCurrentItem(tree->headingStart());
    QCOMPARE(w->tabWidget()->count(), 1);
    QCOMPARE(w->tabWidget()->tabText(0), QStringLiteral("Quick Help"));
    QVERIFY(!w->currentForm());
    tree->setCurrentItem(tree->headingWizards());
    QVERIFY(!tree->getSelectedData(k, type, id));
    QCOMPARE(k, -1);
}

void TestReturnWindow::headingsShowTheirQuickHelp()
{
    TestReturnHost host;
    Form_Return *w = host.presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ho"), QStringLiteral("Pe")));
    FolderView *tree = w->folderView();
    const struct
    {
        QTreeWidgetItem *item;
        const char *title; // the page's own title: the page was found and read
    } cases[] = {
        {tree->headingStart(), "Starting a return"},
        {tree->headingSlips(), "Entering slips"},
        {tree->headingWizards(), "Brisk Wizard"},
        {tree->headingForms(), "Tax forms, the result and filing"},
    };
    for (const auto &c : cases) {
        tree->setCurrentItem(c.item);
        QCOMPARE(w->tabWidget()->count(), 1);
        auto *browser = w->tabWidget()->widget(0)->findChild<QTextBrowser *>();
        QVERIFY2(browser, c.title);
        QCOMPARE(browser->document()->metaInformation(QTextDocument::DocumentTitle), QLatin1String(c.title));
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
    }
}

QTEST_MAIN(TestReturnWindow)
#include "tst_returnwindow.moc"
