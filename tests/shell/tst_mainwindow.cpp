#include <QtTest>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include "ActionShowReturn.h"
#include "CMessageHook.h"
#include "MainWindow.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"

namespace {
// Stands in for the window of one open return.
class StubReturnWindow : public ReturnWindowBase
{
    Q_OBJECT
public:
    explicit StubReturnWindow(const QString &title) : m_title(title) {}
    bool isChanged() override { return changed; }
    QString getTitle() override { return m_title; }
    void refreshReturnStatus(QString &out) override
    {
        out = status;
        MainWindow::getInstance()->showReturnResultInStatus(status);
    }
    bool onCloseReturn(CString &path) override
    {
        ++closeAsked;
        path = m_title;
        return mayClose;
    }
    void changeFontSize(int points) override { fontSize = points; }

    bool changed = false;
    bool mayClose = true;
    int closeAsked = 0;
    int fontSize = 0;
    CString status = CString("Refund: $0.00");

private:
    QString m_title;
};

enum Enabled { Always, WithReturn, Never };

const QString kProduct = QStringLiteral("Corvella 2024 for NetFile (Zarudaz)");

QStringList menuDump(const QMenu *menu)
{
    QStringList items;
    for (QAction *a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}
}

Q_DECLARE_METATYPE(Enabled)

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void actionTable_data();
    void actionTable();
    void menusInOrder();
    void toolBarEntries();
    void titleAndStatus();
    void welcomeWithTwoReturns();
    void thirdReturnRefused();
    void windowLabelsStayUnique();
    void closingTheWindow();
    void fontSizeSetting_data();
    void fontSizeSetting();
    void fontCommandsHaveNoBound();
    void generatePrintFilesEntry();
    void everySlotRunsWithAndWithoutReturn();
    void commandsOnTheCurrentReturnOnly();
    void informationDialogs();
    void contextMenus_data();
    void contextMenus();
    void storedGeometry_data();
    void storedGeometry();
    void windowFitsItsScreen();
    void modifiedMarkerFollowsTheReturn();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    StubReturnWindow *openStub(const QString &title)
    {
        auto *w = new StubReturnWindow(title);
        if (window()->addReturnWindow(w) < 0) {
            delete w;
            return nullptr;
        }
        return w;
    }
    void closeAllReturns()
    {
        for (ReturnWindowBase *w : window()->returnWindows())
            window()->removeReturnWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QAction *action(const char *name) { return window()->findChild<QAction *>(QString::fromLatin1(name)); }
    QStackedWidget *stack() { return window()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")); }
    // The three permanent labels of the status bar, in order.
    QLabel *statusLabel(int i)
    {
        QList<QLabel *> framed;
        for (QLabel *l : window()->findChildren<QLabel *>())
            if (l->frameStyle() == 50)
                framed << l;
        return i < framed.size() ? framed[i] : nullptr;
    }
    void rebuildWindow()
    {
        closeAllReturns();
        delete MainWindow::existingInstance();
        QVERIFY(!MainWindow::existingInstance());
        window()->show();
    }
    // Closes any modal dialog a command leaves open.
    void closeModalsSoon()
    {
        QTimer::singleShot(0, this, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
    }
};

void TestMainWindow::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    // The latest-version query of each show goes to a closed local port.
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    QApplication::setQuitOnLastWindowClosed(false);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMainWindow::init()
{
    CMessageHook::clearShown();
    CMessageHook::clearScript();
}

void TestMainWindow::cleanup()
{
    closeAllReturns();
    window()->actionShowWelcome();
    window()->show();
}

void TestMainWindow::actionTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<Enabled>("enabled");
    auto row = [](const char *name, const char *text, const char *menu, Enabled e) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QString::fromLatin1(menu) << e;
    };
    row("actionNew", "New Return", "menuCorvella", Always);
    row("actionOpen_File", "Open Return", "menuCorvella", Always);
    row("actionImport_Prior_Year_s_Return", "Import Prior Year's Return", "menuCorvella", Always);
    row("actionSave_Return", "Save Return", "menuCorvella", WithReturn);
    row("actionSave_Return_As", "Save Return As", "menuCorvella", WithReturn);
    row("actionFind_Return_Files", "Find Return Files", "menuCorvella", Always);
    row("actionClose_Return", "Close Return", "menuCorvella", WithReturn);
    row("actionPreference", "Preference", "menuCorvella", Always);
    row("actionSet_Return_for_ReFile", "Set Return for ReFile", "menuCorvella", Never);
    row("actionUn_set_Return_for_ReFile", "Un-set Return for ReFile", "menuCorvella", Never);
    row("actionAuto_Fill_AFR", "Auto-Fill (AFR)", "menuCorvella", Always);
    row("actionExpress_NOA", "View NOA", "menuCorvella", Always);
    row("actionChange_Tax_Province", "Change Tax Province", "menuCorvella", WithReturn);
    row("actionCouple_Returns_2to1", "Couple Returns (2to1)", "menuCorvella", Always);
    row("actionDe_Couple_Return_1to2", "De-Couple Return", "menuCorvella", WithReturn);
    row("actionQuit", "Quit", "menuCorvella", Always);
    row("actionRemove_Selected_Slip", "Remove Selected Tax Slip/Note", "menuSlips", WithReturn);
    row("actionShare_slip_with_spouse", "Share slip with spouse", "menuSlips", WithReturn);
    row("actionUn_share_slip_with_spouse", "Un-share slip with spouse", "menuSlips", WithReturn);
    row("actionAdd_a_tax_note", "Add a tax note", "menuSlips", WithReturn);
    row("actionSlip_summary", "Slip Summary", "menuSlips", WithReturn);
    row("actionAdd_PRPP_slip", "Add PRPP slip", "menuSlips", Always);
    row("actionAdd_RC62_slip", "Add RC62 slip", "menuSlips", Always);
    row("actionAdd_RC210_slip", "Add RC210 slip", "menuSlips", Always);
    row("actionAdd_Manitoba_shelter_benefit_slip", "Add Manitoba shelter benefit slip", "menuSlips", Always);
    row("actionAdd_T3_slip", "Add T3 slip", "menuSlips", WithReturn);
    row("actionAdd_T4_slip", "Add T4 slip", "menuSlips", WithReturn);
    row("actionAdd_T4A_slip", "Add T4A slip", "menuSlips", Always);
    row("actionAdd_T4A_OAS_slip", "Add T4A(OAS) slip", "menuSlips", Always);
    row("actionAdd_T4A_P_slip", "Add T4A(P) slip", "menuSlips", Always);
    row("actionAdd_T4A_RCA_slip", "Add T4A-RCA slip", "menuSlips", Always);
    row("actionAdd_T4E_slip", "Add T4E slip", "menuSlips", Always);
    row("actionAdd_T4FHSA_slip", "Add T4FHSA slip", "menuSlips", Always);
    row("actionAdd_T4PS_slip", "Add T4PS slip", "menuSlips", Always);
    row("actionAdd_T4RIF_slip", "Add T4RIF slip", "menuSlips", Always);
    row("actionAdd_T4RSP_slip", "Add T4RSP slip", "menuSlips", Always);
    row("actionAdd_T5_slip", "Add T5 slip", "menuSlips", WithReturn);
    row("actionAdd_T1204_slip", "Add T1204 slip", "menuSlips", Always);
    row("actionAdd_T2202_slip", "Add T2202 slip", "menuSlips", Always);
    row("actionAdd_T5003_slip", "Add T5003 slip", "menuSlips", Always);
    row("actionAdd_T5006_slip", "Add T5006 slip", "menuSlips", Always);
    row("actionAdd_T5007", "Add T5007", "menuSlips", Always);
    row("actionAdd_T5008_slip", "Add T5008 slip", "menuSlips", Always);
    row("actionAdd_T5013_slip", "Add T5013 slip", "menuSlips", Always);
    row("actionAdd_NR4_slip", "Add NR4 slip", "menuSlips", Always);
    row("actionRemove_Selected_Form_Schedule", "Remove Selected Form/Schedule", "menuForms", WithReturn);
    row("actionAdd_a_Tax_Form", "Add a Tax Form ...", "menuForms", WithReturn);
    row("actionArrange_Order_of_Tax_Forms", "Arrange Order of Tax Forms ...", "menuForms", WithReturn);
    row("actionShare_Form_to_Spouse", "Share form to spouse's return", "menuForms", WithReturn);
    row("actionUn_share_form_with_spouse", "Un-share form with spouse's return", "menuForms", WithReturn);
    row("actionBackground_Color", "Background Color ...", "menuView", Always);
    row("actionSmall", "Make Font Smaller", "menuView", Always);
    row("actionLarge", "Make Font Larger", "menuView", Always);
    row("actionMaximize_View", "Maximize View", "menuView", WithReturn);
    row("actionWelcome", "Welcome", "menuWindows", Always);
    row("actionTax_Planning", "Tax Planning", "menuPlanning_Optimize", WithReturn);
    row("actionOptimize", "Optimize", "menuPlanning_Optimize", WithReturn);
    row("actionValidate_Return", "Validate Return", "menuFiling_Print", WithReturn);
    row("actionInternetFiling", "NetFile to CRA", "menuFiling_Print", WithReturn);
    row("actionFind_Returns_Not_Filed_Online", "Find Returns Not-Filed-Online", "menuFiling_Print", Always);
    row("actionGenerate_Print_pdf_Files", "Generate Print (.pdf) Files", "menuFiling_Print", WithReturn);
    row("actionSubmit_E_Auth_former_T1013", "EFile E-Auth (former T1013)", "", Never);
    row("actionSubmit_PAD_Pre_authorized_Debit", "EFile PAD (Pre-authorized Debit)", "", Never);
    row("actionFile_T1135_Online", "File T1135 Online", "menuFiling_Print", Always);
    row("actionSend_T183_for_E_Signature", "Send T183 for E-Signature", "menuFiling_Print", Never);
    row("actionSend_E_Auth_for_E_Signature", "Send E-Auth for E-Signature", "menuFiling_Print", Never);
    row("actionFind_Industry_Code", "Find Industry Code", "menuHelp", Always);
    row("actionDirect_deposit_form", "Direct deposit form", "menuHelp", Always);
    row("actionSend_Return_File_to_Corvella", "Send Return File to Corvella", "menuHelp", WithReturn);
    row("actionAbout_Corvella", "About Corvella", "menuHelp", Always);
    row("actionUpdate_Corvella", "Update Corvella", "menuHelp", Always);
    row("actionMedium", "Medium Font", "", Always);
    row("actionSubmit_T1135", "File T1135 Online", "", WithReturn);
    row("actionWelcome", "Welcome", "menuWindows", Always);
}

void TestMainWindow::actionTable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, menu);
    QFETCH(Enabled, enabled);

    const QList<QAction *> all = window()->findChildren<QAction *>(name);
    QCOMPARE(all.size(), 1);
    QAction *a = all.first();
    QCOMPARE(a->text(), text);
    // The file commands have the platform's keys, nothing else has a key.
    static const QHash<QString, QKeySequence::StandardKey> keys{
        {"actionNew", QKeySequence::New},           {"actionOpen_File", QKeySequence::Open},
        {"actionSave_Return", QKeySequence::Save},  {"actionSave_Return_As", QKeySequence::SaveAs},
        {"actionClose_Return", QKeySequence::Close}, {"actionQuit", QKeySequence::Quit}};
    if (keys.contains(name))
        QCOMPARE(a->shortcut(), QKeySequence(keys.value(name)));
    else
        QVERIFY(a->shortcut().isEmpty());
    QCOMPARE(a->toolTip(), QAction(a->text()).toolTip()); // none of its own
    QVERIFY(a->statusTip().isEmpty());
    QCOMPARE(a->isCheckable(), name == "actionMedium");

    QStringList menus;
    for (QObject *o : a->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            menus << m->objectName();
    QCOMPARE(menus, menu.isEmpty() ? QStringList() : QStringList{menu});

    QCOMPARE(a->isEnabled(), enabled == Always);
    QVERIFY(openStub(QStringLiteral("/tmp/a.r24")));
    QCOMPARE(a->isEnabled(), enabled != Never);
    window()->actionShowWelcome();
    QCOMPARE(a->isEnabled(), enabled == Always);
}

void TestMainWindow::menusInOrder()
{
    struct Menu
    {
        const char *name;
        const char *title;
        QStringList items;
    };
    const QList<Menu> expected = {
        {"menuCorvella", "Start", {"New Return", "Open Return", "Import Prior Year's Return", "Save Return", "Save Return As", "Find Return Files", "Close Return", "-", "Preference", "-", "Set Return for ReFile", "Un-set Return for ReFile", "-", "Auto-Fill (AFR)", "View NOA", "-", "Change Tax Province", "Couple Returns (2to1)", "De-Couple Return", "-", "Quit"}},
        {"menuSlips", "Slips/Notes", {"Remove Selected Tax Slip/Note", "-", "Share slip with spouse", "Un-share slip with spouse", "-", "Add a tax note", "Slip Summary", "-", "Add PRPP slip", "Add RC62 slip", "Add RC210 slip", "Add Manitoba shelter benefit slip", "-", "Add T3 slip", "Add T4 slip", "Add T4A slip", "Add T4A(OAS) slip", "Add T4A(P) slip", "Add T4A-RCA slip", "Add T4E slip", "Add T4FHSA slip", "Add T4PS slip", "Add T4RIF slip", "Add T4RSP slip", "Add T5 slip", "Add T1204 slip", "Add T2202 slip", "Add T5003 slip", "Add T5006 slip", "Add T5007", "Add T5008 slip", "Add T5013 slip", "Add NR4 slip"}},
        {"menuForms", "Forms", {"Remove Selected Form/Schedule", "Add a Tax Form ...", "Arrange Order of Tax Forms ...", "-", "Share form to spouse's return", "Un-share form with spouse's return"}},
        {"menuView", "View", {"Background Color ...", "Make Font Smaller", "Make Font Larger", "-", "Maximize View"}},
        {"menuWindows", "Windows", {"Welcome"}},
        {"menuPlanning_Optimize", "Planning/Optimize", {"Tax Planning", "Optimize"}},
        {"menuFiling_Print", "Filing/Print", {"Validate Return", "NetFile to CRA", "Find Returns Not-Filed-Online", "Generate Print (.pdf) Files", "-", "File T1135 Online", "-", "Send T183 for E-Signature", "Send E-Auth for E-Signature"}},
        {"menuHelp", "Help", {"Find Industry Code", "Direct deposit form", "Send Return File to Corvella", "-", "About Corvella", "Update Corvella"}},
    };
    QStringList barTitles;
    for (QAction *a : window()->menuBar()->actions())
        barTitles << a->text();
    QStringList expectedTitles;
    for (const Menu &m : expected)
        expectedTitles << QString::fromLatin1(m.title);
    QCOMPARE(barTitles, expectedTitles);
    for (const Menu &m : expected) {
        auto *menu = window()->findChild<QMenu *>(QString::fromLatin1(m.name));
        QVERIFY2(menu, m.name);
        QCOMPARE(menuDump(menu), m.items);
    }
    QCOMPARE(window()->returnBoundActions().size(), 18);
}

void TestMainWindow::toolBarEntries()
{
    auto *bar = window()->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QVERIFY(bar);
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(window()->toolBarArea(bar), Qt::TopToolBarArea);
    const QStringList expected = {"actionNew=&New", "actionOpen_File=&Open", "actionImport_Prior_Year_s_Return=&Import",
        "actionFind_Return_Files=&Find Return", "actionSave_Return=&Save", "actionClose_Return=&Close",
        "actionMaximize_View=&Toggle", "actionOptimize=&Optimize", "-", "actionAdd_a_Tax_Form=+&Form",
        "actionValidate_Return=&Validate", "actionInternetFiling=NetFile Return",
        "actionGenerate_Print_pdf_Files=Generate &Print", "-", "actionPreference=&Preference",
        "actionAbout_Corvella=&About"};
    QStringList entries;
    for (QAction *a : bar->actions()) {
        if (a->isSeparator()) {
            entries << QStringLiteral("-");
            continue;
        }
        entries << a->objectName() + QLatin1Char('=') + a->iconText();
        QVERIFY2(!a->icon().pixmap(32, 32).isNull(), qPrintable(a->objectName()));
    }
    QCOMPARE(entries, expected);
}

void TestMainWindow::titleAndStatus()
{
    QCOMPARE(window()->windowTitle(), kProduct + QStringLiteral(" - Release date: 2025-03-27"));
    QLabel *third = statusLabel(2);
    QVERIFY(third);
    QVERIFY(statusLabel(0)->text().isEmpty() && statusLabel(1)->text().isEmpty() && third->text().isEmpty());

    StubReturnWindow *a = openStub(QStringLiteral("/home/u/Documents/smith.r24"));
    QVERIFY(a);
    QCOMPARE(stack()->currentWidget(), a);
    QCOMPARE(window()->windowTitle(), kProduct + QStringLiteral(" - /home/u/Documents/smith.r24[*]"));
    QCOMPARE(third->text(), QStringLiteral("Refund: $0.00"));
    window()->showReturnResultInStatus(CString("Balance owing: $12.00"));
    QCOMPARE(third->text(), QStringLiteral("Balance owing: $12.00"));

    window()->actionShowWelcome();
    QCOMPARE(window()->windowTitle(), kProduct + QStringLiteral(" - Release date: 2025-03-27"));
    QVERIFY(third->text().isEmpty());
    // pages: the two unused pages, the start page, then the returns
    QCOMPARE(stack()->indexOf(window()->startPage()), 2);
    QCOMPARE(stack()->indexOf(a), 3);
}

void TestMainWindow::welcomeWithTwoReturns()
{
    StubReturnWindow *a = openStub(QStringLiteral("a.r24"));
    StubReturnWindow *b = openStub(QStringLiteral("b.r24"));
    QVERIFY(a && b);
    QCOMPARE(window()->openReturnCount(), 2);
    action("actionWelcome")->trigger();
    QCOMPARE(stack()->currentWidget(), window()->startPage());
    QVERIFY(window()->windowTitle().endsWith(QStringLiteral("Release date: 2025-03-27")));
    for (QAction *r : window()->returnBoundActions())
        QVERIFY2(!r->isEnabled(), qPrintable(r->objectName()));

    a->showAction()->trigger();
    QCOMPARE(stack()->currentWidget(), a);
    QCOMPARE(window()->windowTitle(), kProduct + QStringLiteral(" - a.r24[*]"));
    for (QAction *r : window()->returnBoundActions())
        if (r->objectName() != "actionSet_Return_for_ReFile") // re-filing is not built
            QVERIFY2(r->isEnabled(), qPrintable(r->objectName()));
    for (const char *never : {"actionSend_T183_for_E_Signature", "actionSend_E_Auth_for_E_Signature",
                              "actionSubmit_E_Auth_former_T1013", "actionSubmit_PAD_Pre_authorized_Debit"})
        QVERIFY(!action(never)->isEnabled());

    // a sender that is no return entry is ignored
    QMetaObject::invokeMethod(window(), "actionShowReturn");
    QCOMPARE(stack()->currentWidget(), a);
}

void TestMainWindow::thirdReturnRefused()
{
    QVERIFY(openStub(QStringLiteral("a.r24")));
    QVERIFY(window()->canOpenMoreReturn());
    QVERIFY(openStub(QStringLiteral("b.r24")));
    const QString refusal = QStringLiteral("Maximum number of returns are opened already. Please click 'Close' "
                                           "button on top to close a return first!");
    QVERIFY(!window()->canOpenMoreReturn());
    QCOMPARE(CMessageHook::lastText(), refusal);

    auto *third = new StubReturnWindow(QStringLiteral("c.r24"));
    QCOMPARE(window()->addReturnWindow(third), -1);
    QCOMPARE(window()->openReturnCount(), 2);
    QCOMPARE(window()->returnWindows().size(), 2);
    delete third;

    for (const char *name : {"actionNew", "actionOpen_File", "actionImport_Prior_Year_s_Return",
                             "actionCouple_Returns_2to1"}) {
        CMessageHook::clearShown();
        action(name)->trigger();
        QCOMPARE(CMessageHook::shown().size(), 1);
        QCOMPARE(CMessageHook::lastText(), refusal);
    }
}

void TestMainWindow::windowLabelsStayUnique()
{
    rebuildWindow();
    auto *menu = window()->findChild<QMenu *>(QStringLiteral("menuWindows"));
    StubReturnWindow *a = openStub(QStringLiteral("a.r24"));
    StubReturnWindow *b = openStub(QStringLiteral("b.r24"));
    QCOMPARE(menuDump(menu), (QStringList{"Welcome", "Return 1 - a.r24", "Return 2 - b.r24"}));
    QCOMPARE(b->showAction()->objectName(), QStringLiteral("Return 2"));

    // close the first: its page and entry go, the next return takes its place
    a->showAction()->trigger();
    QPointer<StubReturnWindow> gone(a);
    action("actionClose_Return")->trigger();
    QCOMPARE(a->closeAsked, 1);
    QCOMPARE(window()->openReturnCount(), 1);
    QCOMPARE(stack()->currentWidget(), b);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());

    StubReturnWindow *c = openStub(QStringLiteral("c.r24"));
    QVERIFY(c);
    const QStringList labels = menuDump(menu);
    QCOMPARE(labels, (QStringList{"Welcome", "Return 2 - b.r24", "Return 3 - c.r24"}));
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());

    // a return that refuses to close stays
    c->mayClose = false;
    window()->actionCloseReturn();
    QCOMPARE(window()->openReturnCount(), 2);
    QCOMPARE(stack()->currentWidget(), c);

    // closing the last page shows the previous one; the only return closed shows the start page
    c->mayClose = true;
    window()->actionCloseReturn();
    QCOMPARE(stack()->currentWidget(), b);
    window()->actionCloseReturn();
    QCOMPARE(stack()->currentWidget(), window()->startPage());
    QCOMPARE(window()->openReturnCount(), 0);
    QVERIFY(window()->windowTitle().endsWith(QStringLiteral("Release date: 2025-03-27")));
    QCOMPARE(menuDump(menu), QStringList{"Welcome"});
}

void TestMainWindow::closingTheWindow()
{
    StubReturnWindow *changed = openStub(QStringLiteral("changed.r24"));
    StubReturnWindow *unchanged = openStub(QStringLiteral("unchanged.r24"));
    changed->changed = true;
    changed->mayClose = false; // its questions answered with Cancel

    // the changed return comes to the front and is asked; the unchanged one is not
    QVERIFY(!window()->close());
    QVERIFY(window()->isVisible());
    QCOMPARE(changed->closeAsked, 1);
    QCOMPARE(unchanged->closeAsked, 0);
    QCOMPARE(stack()->currentWidget(), changed);
    QCOMPARE(window()->openReturnCount(), 2);

    // behind the start page it is asked just the same
    window()->actionShowWelcome();
    QVERIFY(!window()->close());
    QCOMPARE(changed->closeAsked, 2);
    QCOMPARE(stack()->currentWidget(), changed);

    // answered: it closes, and so does the window, the unchanged return without a question
    changed->mayClose = true;
    window()->actionShowWelcome();
    QVERIFY(window()->close());
    QVERIFY(!window()->isVisible());
    QCOMPARE(changed->closeAsked, 3);
    QCOMPARE(unchanged->closeAsked, 0);
    QCOMPARE(window()->returnWindows(), QList<ReturnWindowBase *>{unchanged});
    QVERIFY(CMessageHook::shown().isEmpty());
}

void TestMainWindow::fontSizeSetting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("points");
    QTest::newRow("5") << "5" << 12;
    QTest::newRow("6") << "6" << 6;
    QTest::newRow("20") << "20" << 20;
    QTest::newRow("21") << "21" << 12;
    QTest::newRow("-4") << "-4" << 12;
    QTest::newRow("not a number") << "big" << 12;
    QTest::newRow("empty") << "" << 12;
}

void TestMainWindow::fontSizeSetting()
{
    QFETCH(QString, stored);
    QFETCH(int, points);
    CT1AppConfig &config = TabWndApp::getMainApp()->getConfig();
    config.FontSize = stored;
    rebuildWindow();
    QCOMPARE(window()->pageFontSize(), points);
    StubReturnWindow *a = openStub(QStringLiteral("a.r24"));
    QCOMPARE(a->fontSize, points);
    config.FontSize = "12";
}

void TestMainWindow::fontCommandsHaveNoBound()
{
    CT1AppConfig &config = TabWndApp::getMainApp()->getConfig();
    config.FontSize = "12";
    rebuildWindow();
    StubReturnWindow *a = openStub(QStringLiteral("a.r24"));
    for (int i = 0; i < 8; ++i)
        action("actionSmall")->trigger();
    QCOMPARE(QString(config.FontSize), QStringLiteral("-4"));
    QCOMPARE(a->fontSize, -4);
    window()->actionShowWelcome();
    action("actionLarge")->trigger();
    QCOMPARE(QString(config.FontSize), QStringLiteral("-2"));
    QCOMPARE(a->fontSize, -4); // only the current return window follows
    // the next start falls back to 12
    rebuildWindow();
    QCOMPARE(window()->pageFontSize(), 12);
    config.FontSize = "12";
}

void TestMainWindow::generatePrintFilesEntry()
{
    CT1AppConfig &config = TabWndApp::getMainApp()->getConfig();
    auto help = [&] { return window()->findChild<QMenu *>(QStringLiteral("menuHelp")); };
    QVERIFY(!menuDump(help()).contains(QStringLiteral("Generate Print Files")));
    config.EnableGenPrint = true;
    rebuildWindow();
    QCOMPARE(menuDump(help()).last(), QStringLiteral("Generate Print Files"));
    help()->actions().last()->trigger();
    QVERIFY(CMessageHook::lastText().contains(QStringLiteral("not available yet")));
    config.EnableGenPrint = false;
    rebuildWindow();
    QVERIFY(!menuDump(help()).contains(QStringLiteral("Generate Print Files")));
}

void TestMainWindow::everySlotRunsWithAndWithoutReturn()
{
    const QMetaObject &mo = MainWindow::staticMetaObject;
    QStringList slotNames;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() == QMetaMethod::Slot && m.parameterCount() == 0)
            slotNames << QString::fromLatin1(m.name());
    }
    QVERIFY(slotNames.size() > 70);
    QVERIFY(slotNames.contains(QStringLiteral("on_actionAdd_T5008_slip_triggered")));
    for (int round = 0; round < 3; ++round) {
        if (round == 1)
            QVERIFY(openStub(QStringLiteral("a.r24")));
        if (round == 2)
            QVERIFY(openStub(QStringLiteral("b.r24")));
        for (const QString &name : slotNames) {
            if (name == QLatin1String("actionCloseReturn"))
                continue; // run last
            closeModalsSoon();
            QVERIFY2(QMetaObject::invokeMethod(window(), name.toLatin1().constData()), qPrintable(name));
        }
        QCOMPARE(window()->openReturnCount(), round);
    }
    QVERIFY(QMetaObject::invokeMethod(window(), "openReturnFile", Q_ARG(QString, QStringLiteral("/nowhere.r24"))));
    QCOMPARE(window()->openReturnCount(), 2);
    QVERIFY(window()->isVisible());
}

void TestMainWindow::commandsOnTheCurrentReturnOnly()
{
    const char *forwarding[] = {"actionTax_Planning", "actionOptimize", "actionValidate_Return",
                                "actionAdd_T4_slip", "actionAdd_T4FHSA_slip", "actionAdd_a_tax_note",
                                "actionRemove_Selected_Form_Schedule", "actionSave_Return"};
    for (const char *name : forwarding) {
        QMetaObject::invokeMethod(window(), name == QByteArray("actionAdd_T4FHSA_slip") ? "onAddSlip_T4FHSA"
                                                : name == QByteArray("actionAdd_a_tax_note") ? "onAdd_a_tax_note"
                                                : name == QByteArray("actionSave_Return") ? "actionSaveReturn"
                                                : QByteArray("on_" + QByteArray(name) + "_triggered").constData());
    }
    QVERIFY(CMessageHook::shown().isEmpty());

    openStub(QStringLiteral("a.r24"));
    action("actionTax_Planning")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("\"Tax Planning\" is not available yet."));
    const int before = CMessageHook::shown().size();
    // A window without the structure commands takes none and says nothing.
    action("actionAdd_T5_slip")->trigger();
    QCOMPARE(CMessageHook::shown().size(), before);
    action("actionSet_Return_for_ReFile")->trigger();
    action("actionUn_set_Return_for_ReFile")->trigger();
    QCOMPARE(CMessageHook::shown().size(), before);

    action("actionInternetFiling")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("NetFile/EFile is not allowed by this version of software."));
    QCOMPARE(CMessageHook::shown().size(), before + 1);
}

void TestMainWindow::informationDialogs()
{
    action("actionAbout_Corvella")->trigger();
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("About Corvella 2024 for NetFile (Zarudaz)"));
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("This software is released on 2025-03-27.\n"));
    action("actionAdd_T5008_slip")->trigger();
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("T5008 Tax Slip Information"));
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("T5008 tax slip is NOT used directly in tax return.\n")));
    action("actionUpdate_Corvella")->trigger();
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Update Corvella 2024 for NetFile"));
    QVERIFY(CMessageHook::lastText().contains(QStringLiteral("You can download Corvella 2024 for NetFile from the following link")));
    QCOMPARE(CMessageHook::shown().size(), 3);
}

void TestMainWindow::contextMenus_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("0") << 0 << QStringList{"Add T3 slip", "Add T4 slip", "Add T4A slip", "Add T4A(P) slip",
        "Add T4A(OAS) slip", "Add T4A-RCA slip", "Add T4E slip", "Add T4FHSA slip", "Add T4PS slip",
        "Add T4RIF slip", "Add T4RSP slip", "Add T5 slip", "Add T5003 slip", "Add T5006 slip", "Add T5007",
        "Add T5008 slip", "Add T5013 slip", "Add RC62 slip", "Add RC210 slip", "Add NR4 slip", "Add PRPP slip",
        "Add T1204 slip", "Add T2202 slip", "Add Manitoba shelter benefit slip"};
    QTest::newRow("1") << 1 << QStringList{"Remove Selected Tax Slip/Note", "Share slip with spouse", "Un-share slip with spouse"};
    QTest::newRow("10") << 10 << QStringList{"Add a Tax Form ..."};
    QTest::newRow("11") << 11 << QStringList{"Remove Selected Form/Schedule", "Share form to spouse's return",
                                             "Un-share form with spouse's return"};
    QTest::newRow("20") << 20 << QStringList{"Add a tax note"};
    QTest::newRow("21") << 21 << QStringList{"Remove Selected Tax Slip/Note"};
    QTest::newRow("5") << 5 << QStringList();
}

void TestMainWindow::contextMenus()
{
    QFETCH(int, kind);
    QFETCH(QStringList, texts);
    QMenu menu;
    window()->setupContextMenu(kind, &menu);
    QCOMPARE(menuDump(&menu), texts);
    for (QAction *a : menu.actions())
        QCOMPARE(a->parent(), window()); // the window's own actions
}

void TestMainWindow::modifiedMarkerFollowsTheReturn()
{
    StubReturnWindow *a = openStub(QStringLiteral("a.r24"));
    QVERIFY(a);
    QVERIFY(!window()->isWindowModified());
    // A recalculation after an edit reports the return changed.
    a->changed = true;
    window()->showReturnResultInStatus(CString("Refund: $1.00"));
    QVERIFY(window()->isWindowModified());
    // The start page shows no return's marker; back on the return it shows again.
    window()->actionShowWelcome();
    QVERIFY(!window()->isWindowModified());
    a->showAction()->trigger();
    QVERIFY(window()->isWindowModified());
    a->changed = false; // saved
    window()->syncWndTitleAndStatus();
    QVERIFY(!window()->isWindowModified());
    // A long status text keeps the panes' shares of the bar.
    const int firstWidth = statusLabel(0)->width();
    window()->showReturnResultInStatus(CString(QString(400, QLatin1Char('x'))));
    QCoreApplication::processEvents();
    QCOMPARE(statusLabel(0)->width(), firstWidth);
}

void TestMainWindow::storedGeometry_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<QRect>("avail");
    QTest::addColumn<QRect>("placed");
    const QRect big(0, 0, 1440, 900), small(0, 0, 768, 480);
    // Fits: kept as stored.
    QTest::newRow("fits") << QRect(40, 70, 900, 600) << big << QRect(40, 70, 900, 600);
    // 1440 x 900 stored, 768 x 480 screen: the screen's size, at its corner.
    QTest::newRow("larger than the screen") << QRect(0, 0, 1440, 900) << small << QRect(0, 0, 768, 480);
    // Right size but off the right edge: centred, (1440 - 900) / 2 = 270 and
    // (900 - 600) / 2 = 150.
    QTest::newRow("off the screen") << QRect(2000, 70, 900, 600) << big << QRect(270, 150, 900, 600);
    // Second screen to the right at x 1440: 1440 + (1440 - 1000) / 2 = 1660,
    // (900 - 900) / 2 = 0 after the height is cut to 900.
    QTest::newRow("taller than a second screen")
        << QRect(1500, 0, 1000, 1200) << QRect(1440, 0, 1440, 900) << QRect(1660, 0, 1000, 900);
}

void TestMainWindow::storedGeometry()
{
    QFETCH(QRect, stored);
    QFETCH(QRect, avail);
    QFETCH(QRect, placed);
    QCOMPARE(MainWindow::fitRect(stored, avail), placed);
}

void TestMainWindow::windowFitsItsScreen()
{
    const QRect avail = window()->screen()->availableGeometry();
    CT1AppConfig &config = TabWndApp::getMainApp()->getConfig();
    // A place that fits is kept.
    config.LeftX = avail.x() + 10;
    config.LeftY = avail.y() + 20;
    config.Width = 770;
    config.Height = 500;
    window()->applyStoredGeometry();
    QCOMPARE(window()->geometry(), QRect(avail.x() + 10, avail.y() + 20, 770, 500));
    // A place stored on a larger screen fits this one.
    config.LeftX = 100;
    config.LeftY = 100;
    config.Width = avail.width() + 600;
    config.Height = avail.height() + 400;
    window()->applyStoredGeometry();
    QVERIFY2(avail.contains(window()->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(window()->x())
                                                                   .arg(window()->y())
                                                                   .arg(window()->width())
                                                                   .arg(window()->height())));
    QCOMPARE(window()->minimumSize(), QSize(768, 480).boundedTo(avail.size()));
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestMainWindow t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_mainwindow.moc"
