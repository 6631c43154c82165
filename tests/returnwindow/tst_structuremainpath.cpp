// The main path with the real main window, offscreen: a new return through
// the wizard, a T4 added from the Slips/Notes menu and its boxes typed, the
// T1 and the result line following, saved, closed and opened again with the
// same figures. Then every structure entry of the menus and of the tree's
// context menus reaches its command. With CORVELLA_SCREENSHOT_DIR set, the
// add-form and form-order dialogs are saved as pictures.
#include <QMessageBox>
#include <QtTest>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include "AddTaxFormDlg.h"
#include "BaseTaxPage.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "DlgChangeFormOrder.h"
#include "DlgMsgWithLink.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "support/ReturnFixtures.h"

using RF = ReturnFixtures;

namespace {

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w->grab().save(QDir(dir).filePath(name));
}

void typeInto(BaseTaxPage *page, const char *role, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(page->editorFor(QString::fromLatin1(role)));
    QVERIFY2(edit, role);
    edit->setFocus();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class TestStructureMainPath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newReturnT4SaveReopen();
    void everyEntryReachesItsCommand();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    QAction *action(const char *name) { return window()->findChild<QAction *>(QLatin1String(name)); }
    Form_Return *current() { return qobject_cast<Form_Return *>(window()->currentReturnWindow()); }
    QTemporaryDir m_dir;
};

void TestStructureMainPath::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    // The window's latest-version query goes to a closed local port, never outside.
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    TabWndApp::getMainApp()->getConfig().RetPath = m_dir.path();
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowReturnHost::install(window());
    window()->resize(1280, 800);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestStructureMainPath::newReturnT4SaveReopen()
{
    RF::whenModal([](QWidget *w) {
        auto *wiz = qobject_cast<WizardBase *>(w);
        QVERIFY(wiz);
        ReturnFixtures::fillWizardFirstPage(wiz->currentPage(), QStringLiteral("Lena"), QStringLiteral("Okafor"));
        wiz->button(QWizard::NextButton)->click();
        wiz->button(QWizard::FinishButton)->click();
    });
    window()->actionNewReturn();
    Form_Return *w = current();
    QVERIFY(w);
    const QString before = RF::resultText(w);
    CTaxData_Form *t1 = w->document()->getCurIndvTaxData()->getT1();
    QVERIFY(t1);
    QCOMPARE(t1->amount(QStringLiteral("employmentIncome")), 0.0);

    // Slips/Notes > Add T4 slip: the new slip is shown; its boxes are typed.
    action("actionAdd_T4_slip")->trigger();
    QVERIFY(w->currentForm());
    QCOMPARE(w->currentForm()->getKind(), int(FROM_SLIP));
    QCOMPARE(int(w->currentForm()->getType()), int(SLIP_T4));
    QVERIFY(w->folderView()->getSelected()->text(0).startsWith(QStringLiteral("T4")));
    BaseTaxPage *page = RF::shownPage(w);
    QVERIFY(page);
    typeInto(page, "box14", QStringLiteral("52000"));
    typeInto(page, "box22", QStringLiteral("1500"));

    // One T4 is the only income: line 10100 = box 14 = 52,000, line 15000
    // the same, and line 43700 = box 22 = 1,500.
    QCOMPARE(t1->amount(QStringLiteral("employmentIncome")), 52000.0);
    QCOMPARE(t1->amount(QStringLiteral("totalIncome")), 52000.0);
    QCOMPARE(t1->amount(QStringLiteral("totalTaxDeducted")), 1500.0);
    const QString after = RF::resultText(w);
    QVERIFY2(after != before, qPrintable(before + " / " + after));
    QVERIFY(w->isChanged());

    const QString path = m_dir.filePath(QStringLiteral("okafor.r24"));
    CMessageHook::pushInput(path);
    action("actionSave_Return")->trigger();
    QCOMPARE(window()->statusBar()->currentMessage(), QStringLiteral("File saved"));
    QVERIFY(!w->isChanged());
    action("actionClose_Return")->trigger();
    QCOMPARE(window()->openReturnCount(), 0);

    window()->openReturnFile(path);
    Form_Return *again = current();
    QVERIFY(again);
    QCOMPARE(RF::resultText(again), after);
    CTaxData_Form *t1again = again->document()->getCurIndvTaxData()->getT1();
    QCOMPARE(t1again->amount(QStringLiteral("employmentIncome")), 52000.0);
    QCOMPARE(t1again->amount(QStringLiteral("totalTaxDeducted")), 1500.0);
    std::list<STRUCT_SLIPDATA_ITEM_2004 *> slips;
    again->document()->getCurIndvTaxData()->GetSlipDataList(SLIP_T4, slips);
    QCOMPARE(int(slips.size()), 1);
    QCOMPARE(slips.front()->pSlip->amount(QStringLiteral("box22")), 1500.0);

    // The two dialogs of the Forms menu, as a user sees them.
    RF::whenModal([](QWidget *d) {
        QVERIFY(qobject_cast<AddTaxFormDlg *>(d));
        saveShot(d, QStringLiteral("add_tax_form.png"));
        static_cast<QDialog *>(d)->reject();
    });
    action("actionAdd_a_Tax_Form")->trigger();
    RF::whenModal([](QWidget *d) {
        QVERIFY(qobject_cast<DlgChangeFormOrder *>(d));
        saveShot(d, QStringLiteral("form_order.png"));
        static_cast<QDialog *>(d)->reject();
    });
    action("actionArrange_Order_of_Tax_Forms")->trigger();
    action("actionClose_Return")->trigger();
    QCOMPARE(window()->openReturnCount(), 0);
}

void TestStructureMainPath::everyEntryReachesItsCommand()
{
    CMessageHook::clearShown();
    CFamilyTaxData *family = RF::newSingle(QStringLiteral("Ka"), QStringLiteral("Lo"));
    auto *host = static_cast<MainWindowReturnHost *>(window()->commandHandler());
    Form_Return *w = host->presentAReturn(nullptr, family);
    QVERIFY(w);
    IndividualTaxData *p = family->getCurIndvTaxData();

    // Each add-slip entry adds a slip of its own type to the shown return.
    const struct
    {
        const char *action;
        int type;
    } slips[] = {{"actionAdd_T4_slip", 1},     {"actionAdd_T4A_slip", 2},     {"actionAdd_T4A_P_slip", 3},
                 {"actionAdd_T4RSP_slip", 4},  {"actionAdd_T4E_slip", 5},     {"actionAdd_T4A_OAS_slip", 6},
                 {"actionAdd_T4RIF_slip", 7},  {"actionAdd_T5_slip", 8},      {"actionAdd_T3_slip", 9},
                 {"actionAdd_T5003_slip", 10}, {"actionAdd_T5007", 11},       {"actionAdd_T5013_slip", 13},
                 {"actionAdd_T4PS_slip", 14},  {"actionAdd_T4A_RCA_slip", 15}, {"actionAdd_T5006_slip", 16},
                 {"actionAdd_RC62_slip", 17},  {"actionAdd_RC210_slip", 18},  {"actionAdd_Manitoba_shelter_benefit_slip", 21},
                 {"actionAdd_PRPP_slip", 22},  {"actionAdd_T1204_slip", 23},  {"actionAdd_NR4_slip", 24},
                 {"actionAdd_T2202_slip", 25}, {"actionAdd_T4FHSA_slip", 26}};
    for (const auto &s : slips) {
        QAction *a = action(s.action);
        QVERIFY2(a, s.action);
        const size_t count = p->slips().size();
        a->trigger();
        QVERIFY2(p->slips().size() == count + 1, s.action);
        QCOMPARE(p->slips().back()->type, s.type);
        QCOMPARE(w->currentForm(), p->slips().back()->pSlip);
    }

    // The tree's context menus hold the same entries: "Add T4 slip" from
    // the slips heading's menu adds a T4.
    {
        QMenu menu;
        window()->setupContextMenu(0, &menu);
        QAction *t4 = nullptr;
        for (QAction *a : menu.actions())
            if (a->text() == QStringLiteral("Add T4 slip"))
                t4 = a;
        QVERIFY(t4);
        const int before = p->GetCountOfSlip(SLIP_T4);
        t4->trigger();
        QCOMPARE(p->GetCountOfSlip(SLIP_T4), before + 1);
    }

    // A note, and its removal through the slip/note entry of the note menu.
    const size_t notes = p->notes().size();
    action("actionAdd_a_tax_note")->trigger();
    QCOMPARE(p->notes().size(), notes + 1);
    {
        QMenu menu;
        window()->setupContextMenu(21, &menu);
        QCOMPARE(menu.actions().size(), 1);
        menu.actions().first()->trigger();
    }
    QCOMPARE(p->notes().size(), notes);

    // Removing the selected slip; removing the T1 is refused with the form's own text.
    const size_t slipCount = p->slips().size();
    w->folderView()->ShowItem(FolderView::SelSlip, p->slips().back()->id);
    action("actionRemove_Selected_Slip")->trigger();
    QCOMPARE(p->slips().size(), slipCount - 1);
    w->folderView()->ShowItem(FolderView::SelForm, p->GetFormDataItem(1, false)->id);
    action("actionRemove_Selected_Form_Schedule")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("This tax form can NOT be removed, because it's mandatory or "
                                                      "necessary for other tax slips/forms."));

    // Sharing on a single return.
    const QString coupledOnly = QStringLiteral("Sharing tax form/slip can only be done in a coupled return file.");
    for (const char *name : {"actionShare_Form_to_Spouse", "actionShare_slip_with_spouse",
                             "actionUn_share_slip_with_spouse"}) {
        CMessageHook::clearShown();
        action(name)->trigger();
        QCOMPARE(CMessageHook::lastText(), coupledOnly);
    }
    CMessageHook::clearShown();
    action("actionUn_share_form_with_spouse")->trigger();
    action("actionDe_Couple_Return_1to2")->trigger(); // a single return: nothing
    QVERIFY(CMessageHook::shown().isEmpty());

    // The dialogs of the Forms and Start menus open on the return.
    const struct
    {
        const char *action;
        const char *dialogClass;
    } dialogs[] = {{"actionAdd_a_Tax_Form", "AddTaxFormDlg"},
                   {"actionArrange_Order_of_Tax_Forms", "DlgChangeFormOrder"},
                   {"actionChange_Tax_Province", "WizardBase"}};
    for (const auto &d : dialogs) {
        QString seen;
        RF::whenModal([&seen](QWidget *m) {
            seen = QString::fromLatin1(m->metaObject()->className());
            static_cast<QDialog *>(m)->reject();
        });
        action(d.action)->trigger();
        QCOMPARE(seen, QString::fromLatin1(d.dialogClass));
    }

    // Slip summary: the link dialog.
    action("actionSlip_summary")->trigger();
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Tax Slips Summary"));
    QVERIFY(QFileInfo::exists(w->slipSummaryPath()));

    // No entry of these menus is a placeholder any more.
    for (const CMessageHook::Shown &s : CMessageHook::shown())
        QVERIFY2(!s.text.contains(QStringLiteral("not available yet")), qPrintable(s.text));

    CMessageHook::pushAnswer(QMessageBox::Yes); // discard the unsaved return
    action("actionClose_Return")->trigger();
    QCOMPARE(window()->openReturnCount(), 0);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestStructureMainPath t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_structuremainpath.moc"
