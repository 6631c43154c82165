// The main window's commands that pass on to the current return window, the
// view settings, the CRA-download entries, the developer print-data entry
// and the report of returns not filed online, offscreen with a return
// window that records what reaches it.
#include <QtTest>
#include <QDesktopServices>
#include <QTemporaryDir>
#include "CClock.h"
#include "CMessageHook.h"
#include "MainWindow.h"
#include "NotFiledReport.h"
#include "ReturnCommandHandler.h"
#include "ReturnFileEntry.h"
#include "ReturnStructureCommands.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"

namespace {
// A return window whose commands write down what reached them.
class RecordingReturnWindow : public ReturnWindowBase, public ReturnStructureCommands
{
    Q_OBJECT
public:
    // One log for every command in call order. Tests join it with commas and compare the whole
    // text, so a second call, a changed order or a different spelling of an entry fails the row.
    QStringList calls;
    // Starts as shown, so the first toggleViewMode() answers 0 and the second answers 1.
    bool viewShown = true;

    // Logged as "store", which lets a test prove that the page was stored before the command ran,
    // as in "store,removeSelected".
    void saveCurFormDataToDoc() override { calls << QStringLiteral("store"); }
    void addTaxForm() override { calls << QStringLiteral("addTaxForm"); }
    int addTaxSlip(int type) override { return note(QStringLiteral("addTaxSlip %1").arg(type)); }
    void addTaxNote() override { calls << QStringLiteral("addTaxNote"); }
    int shareSelectedForm() override { return note(QStringLiteral("shareSelectedForm")); }
    int unshareSelectedForm() override { return note(QStringLiteral("unshareSelectedForm")); }
    int shareSelectedSlip() override { return note(QStringLiteral("shareSelectedSlip")); }
    int unshareSelectedSlip() override { return note(QStringLiteral("unshareSelectedSlip")); }
    void removeSelected() override { calls << QStringLiteral("removeSelected"); }
    int changeFormsOrder() override { return note(QStringLiteral("changeFormsOrder")); }
    void taxReturnChangeProvince() override { calls << QStringLiteral("taxReturnChangeProvince"); }
    void deCoupleReturn() override { calls << QStringLiteral("deCoupleReturn"); }
    int getSlipSummary() override { return note(QStringLiteral("getSlipSummary")); }

    // Only item 1 is claimed here; any other item empties out and answers false. The request is
    // logged too, so craDownloadEntries() can count the lookups.
    bool getFedStringClaimed(int item, CString &out) override
    {
        calls << QStringLiteral("getFedStringClaimed %1").arg(item);
        out = item == 1 ? CString("046454286") : CString();
        return item == 1;
    }
    // The state is flipped first and the answer is the new state, not the one before the call.
    int toggleViewMode() override
    {
        calls << QStringLiteral("toggleViewMode");
        viewShown = !viewShown;
        return viewShown ? 1 : 0;
    }
    void refreshViewForColorFontSize() override { calls << QStringLiteral("refreshViewForColorFontSize"); }
    void optimizeReturn() override { calls << QStringLiteral("optimizeReturn"); }
    void taxPlanning() override { calls << QStringLiteral("taxPlanning"); }
    // The small integer and the two flags are written as plain numbers, so kind 2 with offer true
    // and ask false gives "ValidateTaxReturn 2 1 0".
    int ValidateTaxReturn(unsigned char kind, bool offer, bool ask) override
    {
        return note(QStringLiteral("ValidateTaxReturn %1 %2 %3").arg(kind).arg(offer).arg(ask));
    }
    void OnFileCreatePdfFile(bool b) override { calls << QStringLiteral("OnFileCreatePdfFile %1").arg(b); }
    void OnFileT1135(bool b) override { calls << QStringLiteral("OnFileT1135 %1").arg(b); }
    // The form type is logged by its numeric value, which is what the rows with 96 and 117 compare
    // against.
    void OnSubmitQuillonForm(ENUMTYPE_FORM type) override
    {
        calls << QStringLiteral("OnSubmitQuillonForm %1").arg(type);
    }

private:
    // Lets the commands that return an int log and answer in one statement. They all answer 0, so
    // no test here sees how the main window treats another result.
    int note(const QString &call)
    {
        calls << call;
        return 0;
    }
};

// The return-window layer as far as the CRA-download list goes.
class RecordingHandler : public ReturnCommandHandler
{
public:
    // One recorded request. The window pointer is only kept for comparing, so it has to be checked
    // while the test's return window is still open.
    struct Download
    {
        short kind;
        QString sin;
        ReturnWindowBase *window;
    };
    QList<Download> downloads;

    // This and the other empty overrides leave no trace, so a test using this handler cannot tell
    // whether one of them was called.
    void newReturn() override {}
    void openReturn() override {}
    void openReturnFile(const QString &) override {}
    void importPriorYearReturn() override {}
    void importReturnFile(const QString &) override {}
    void coupleReturns() override {}
    void saveReturn(bool) override {}
    void closeReturn() override {}
    // Records the request instead of opening a dialog. The number is turned into a QString of its
    // own, so the record does not depend on the caller's CString; the parent widget is not
    // recorded.
    void runCraDataDialog(short kind, const CString &sin, ReturnWindowBase *window, QWidget *) override
    {
        downloads.append({kind, QString(sin), window});
    }
};

// Takes the URLs the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Emptied by init(), so a test finds only the URLs opened during its own run.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this by the name given in initTestCase(), so it has to stay a slot
    // called open that takes a QUrl.
    void open(const QUrl &url) { urls << url; }
};

// A file that cannot be opened gives the same empty array as an empty file. The report checks
// still fail in that case because they compare with text that is not empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Qt Test runs the slots in the order declared here, with init() and cleanup() around each test
// and each data row. The main window, the settings, the entries model and the temporary folder are
// shared by all of them, so a test that changes one must leave it usable for the next.
class TestMainWindowCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void forwarding_data();
    void forwarding();
    void placeholdersSayNotAvailable_data();
    void placeholdersSayNotAvailable();
    void printFolderCannotBeMade();
    void viewCommands();
    void craDownloadEntries();
    void printDataToolNeedsNoReturn();
    void notFiledReport();
    void notFiledReportOfAnEmptyList();
    void notFiledReportThatCannotBeWritten();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    // Looks the action up by object name. The answer is null when there is no such child, which
    // run() treats like a disabled entry.
    QAction *action(const char *name) { return window()->findChild<QAction *>(QString::fromLatin1(name)); }
    // A negative answer from addReturnWindow() means the window was not taken, so it is deleted
    // here and the caller gets null. A window that was taken is closed later by closeAllReturns().
    template <typename W> W *openWindow()
    {
        auto *w = new W;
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
        // Objects waiting for deleteLater() are destroyed now, for all receivers. Otherwise they
        // could live on into the next test, as no event loop runs between the two.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs a command: through its menu entry when that is enabled, else
    // through its slot (entries that stay disabled in this edition).
    void run(const QByteArray &slot, const QByteArray &actionName)
    {
        // An empty action name forces the direct slot call, as in the "t183" row. A slot that
        // cannot be invoked fails with its name as the message, but QVERIFY2 then returns from
        // run() only, and the calling test goes on.
        QAction *a = actionName.isEmpty() ? nullptr : action(actionName.constData());
        if (a && a->isEnabled())
            a->trigger();
        else
            QVERIFY2(QMetaObject::invokeMethod(window(), slot.constData()), slot.constData());
    }
    // A reference to the application's live settings: what a test writes here stays in force for
    // later tests until it is put back.
    CT1AppConfig &config() { return TabWndApp::getMainApp()->getConfig(); }

    // The folder and its contents are removed with the test object, which main() destroys before
    // the application.
    QTemporaryDir m_dir;
    // Registered with QDesktopServices by address, so it has to live until cleanupTestCase()
    // unregisters it.
    UrlCatcher m_urls;
};

void TestMainWindowCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before initApp() so that a message raised while starting up is already handled in
    // scripted mode.
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    // The window's latest-version query goes to a closed local port, never outside.
    config().CorvellaWebServer = "127.0.0.1:1";
    // Only names the folder; nothing here creates it.
    config().RetPdfPath = m_dir.filePath(QStringLiteral("pdf"));
    // From here on, file URLs opened through QDesktopServices reach m_urls and no desktop program
    // is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
    // Closing the last visible window would otherwise ask the application to quit while tests are
    // still to run.
    QApplication::setQuitOnLastWindowClosed(false);
    window()->show();
}

void TestMainWindowCommands::init()
{
    // Scripted answers a test left unused must not answer the questions of the next one, and its
    // messages must not be counted there.
    CMessageHook::clearScript();
    CMessageHook::clearShown();
    m_urls.urls.clear();
}

void TestMainWindowCommands::cleanup()
{
    closeAllReturns();
    // The handlers are local variables of the tests and are gone by now, so the main window must
    // not carry the pointer into the next test.
    window()->setCommandHandler(nullptr);
    // Ends a time fixed with setFixed(), so it cannot leak into a later test.
    CClock::release();
}

void TestMainWindowCommands::cleanupTestCase()
{
    // Has to happen before m_urls is destroyed with the test object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void TestMainWindowCommands::forwarding_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("actionName");
    // The expected log, joined with commas. An empty text means that nothing may reach the return
    // window, not even the store.
    QTest::addColumn<QString>("calls");

    const struct
    {
        const char *slot;
        const char *action;
        const char *calls;
    } rows[] = {
        {"on_actionRemove_Selected_Slip_triggered", "actionRemove_Selected_Slip", "store,removeSelected"},
        {"on_actionRemove_Selected_Form_Schedule_triggered", "actionRemove_Selected_Form_Schedule",
         "store,removeSelected"},
        {"on_actionShare_slip_with_spouse_triggered", "actionShare_slip_with_spouse", "store,shareSelectedSlip"},
        {"on_actionUn_share_slip_with_spouse_triggered", "actionUn_share_slip_with_spouse",
         "store,unshareSelectedSlip"},
        {"on_actionShare_Form_to_Spouse_triggered", "actionShare_Form_to_Spouse", "store,shareSelectedForm"},
        {"on_actionUn_share_form_with_spouse_triggered", "actionUn_share_form_with_spouse",
         "store,unshareSelectedForm"},
        {"onAdd_a_tax_note", "actionAdd_a_tax_note", "store,addTaxNote"},
        {"onSlipSummary", "actionSlip_summary", "store,getSlipSummary"},
        {"on_actionAdd_T4_slip_triggered", "actionAdd_T4_slip", "store,addTaxSlip 1"},
        {"on_actionAdd_T5013_slip_triggered", "actionAdd_T5013_slip", "store,addTaxSlip 13"},
        {"onAddSlip_T4FHSA", "actionAdd_T4FHSA_slip", "store,addTaxSlip 26"},
        {"on_actionAdd_a_Tax_Form_triggered", "actionAdd_a_Tax_Form", "store,addTaxForm"},
        {"on_actionArrange_Order_of_Tax_Forms_triggered", "actionArrange_Order_of_Tax_Forms",
         "store,changeFormsOrder"},
        {"on_actionDe_Couple_Return_1to2_triggered", "actionDe_Couple_Return_1to2", "store,deCoupleReturn"},
        {"on_actionChange_Tax_Province_triggered", "actionChange_Tax_Province", "store,taxReturnChangeProvince"},
        {"on_actionOptimize_triggered", "actionOptimize", "store,optimizeReturn"},
        {"on_actionTax_Planning_triggered", "actionTax_Planning", "store,taxPlanning"},
        // the edition value 2 (NETFILE), the warnings offered, no question first
        {"on_actionValidate_Return_triggered", "actionValidate_Return", "store,ValidateTaxReturn 2 1 0"},
        {"on_actionGenerate_Print_pdf_Files_triggered", "actionGenerate_Print_pdf_Files",
         "store,OnFileCreatePdfFile 1"},
        {"on_actionFile_T1135_Online_triggered", "actionFile_T1135_Online", "store,OnFileT1135 1"},
        // the T183 is form 96, the E-Auth form 117; both entries stay disabled
        {"on_actionSend_T183_for_E_Signature_triggered", "actionSend_T183_for_E_Signature",
         "store,OnSubmitQuillonForm 96"},
        {"on_actionSend_E_Auth_for_E_Signature_triggered", "actionSend_E_Auth_for_E_Signature",
         "store,OnSubmitQuillonForm 117"},
        {"on_actionMaximize_View_triggered", "actionMaximize_View", "store,toggleViewMode"},
        {"on_actionSubmit_E_Auth_former_T1013_triggered", "actionSubmit_E_Auth_former_T1013", ""},
        {"on_actionSubmit_PAD_Pre_authorized_Debit_triggered", "actionSubmit_PAD_Pre_authorized_Debit", ""},
        {"on_actionSet_Return_for_ReFile_triggered", "actionSet_Return_for_ReFile", ""},
        {"on_actionUn_set_Return_for_ReFile_triggered", "actionUn_set_Return_for_ReFile", ""},
        {"on_actionInternetFiling_triggered", "actionInternetFiling", ""},
    };
    // The slot name doubles as the row's tag, so a failure names the command and a single row can
    // be run by it.
    for (const auto &r : rows)
        QTest::newRow(r.slot) << QByteArray(r.slot) << QByteArray(r.action) << QString::fromLatin1(r.calls);
}

void TestMainWindowCommands::forwarding()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, actionName);
    QFETCH(QString, calls);

    // With the start page current the command reaches no return window.
    RecordingReturnWindow *w = openWindow<RecordingReturnWindow>();
    QVERIFY(w);
    // The return stays open but is no longer current, which shows that commands follow the current
    // page and not merely an open return.
    window()->actionShowWelcome();
    // The slot is called directly and not through run(): triggering a disabled entry does nothing,
    // and the check below would then pass without the command having run.
    QVERIFY(QMetaObject::invokeMethod(window(), slot.constData()));
    QVERIFY2(w->calls.isEmpty(), qPrintable(w->calls.join(',')));
    // Internet filing is the one row that answers with a message, and it does so with or without a
    // current return.
    const bool internetFiling = slot == "on_actionInternetFiling_triggered";
    QCOMPARE(CMessageHook::shown().size(), internetFiling ? 1 : 0);

    // With the return current it reaches the return window, after its
    // visible page was stored.
    w->showAction()->trigger();
    // Drops the message the internet filing row already raised on the start page, so the count
    // below covers the second call alone.
    CMessageHook::clearShown();
    run(slot, actionName);
    // Comparing the joined text checks order and number at once: a store after the command, or a
    // second store, would fail.
    QCOMPARE(w->calls.join(','), calls);
    if (internetFiling) {
        QCOMPARE(CMessageHook::lastText(), QStringLiteral("NetFile/EFile is not allowed by this version of software."));
        QCOMPARE(CMessageHook::shown().size(), 1);
    } else {
        // The recording window overrides these commands, so no "not available yet" message may
        // appear.
        QVERIFY2(CMessageHook::shown().isEmpty(), qPrintable(CMessageHook::lastText()));
    }
}

void TestMainWindowCommands::placeholdersSayNotAvailable_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("actionName");
    QTest::addColumn<QString>("text");
    QTest::newRow("optimize") << QByteArray("on_actionOptimize_triggered") << QByteArray("actionOptimize")
                              << QStringLiteral("\"Optimize\" is not available yet.");
    QTest::newRow("planning") << QByteArray("on_actionTax_Planning_triggered") << QByteArray("actionTax_Planning")
                              << QStringLiteral("\"Tax Planning\" is not available yet.");
    QTest::newRow("validate") << QByteArray("on_actionValidate_Return_triggered")
                              << QByteArray("actionValidate_Return")
                              << QStringLiteral("\"Validate Return\" is not available yet.");
    QTest::newRow("print") << QByteArray("on_actionGenerate_Print_pdf_Files_triggered")
                           << QByteArray("actionGenerate_Print_pdf_Files")
                           << QStringLiteral("\"Generate Print (.pdf) Files\" is not available yet.");
    QTest::newRow("t1135") << QByteArray("on_actionFile_T1135_Online_triggered")
                           << QByteArray("actionFile_T1135_Online")
                           << QStringLiteral("\"File T1135 Online\" is not available yet.");
    // No action name is given, so run() calls the slot directly.
    QTest::newRow("t183") << QByteArray("on_actionSend_T183_for_E_Signature_triggered") << QByteArray()
                          << QStringLiteral("\"Send T183 for E-Signature\" is not available yet.");
    QTest::newRow("auto-fill") << QByteArray("on_actionAuto_Fill_AFR_triggered") << QByteArray("actionAuto_Fill_AFR")
                               << QStringLiteral("\"Auto-Fill (AFR)\" is not available yet.");
    QTest::newRow("noa") << QByteArray("on_actionExpress_NOA_triggered") << QByteArray("actionExpress_NOA")
                         << QStringLiteral("\"View NOA\" is not available yet.");
}

void TestMainWindowCommands::placeholdersSayNotAvailable()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, actionName);
    QFETCH(QString, text);
    // A return window that carries none of these out itself, with and
    // without the return-window layer registered.
    QVERIFY(openWindow<ReturnWindowBase>());
    RecordingHandler handler;
    // The casts give both elements the same pointer type, without which the braced list has no
    // type to loop over. The first pass has no handler, the second has the recording one.
    for (ReturnCommandHandler *h : {static_cast<ReturnCommandHandler *>(nullptr),
                                    static_cast<ReturnCommandHandler *>(&handler)}) {
        // With the handler registered these two commands go to runCraDataDialog(), which shows no
        // message. They are therefore checked once, and the other six rows twice.
        if (h && (slot.contains("Auto_Fill") || slot.contains("NOA")))
            continue; // the registered layer opens the download list itself
        window()->setCommandHandler(h);
        // Without this the second pass would count the message of the first one as well and find
        // 2.
        CMessageHook::clearShown();
        run(slot, actionName);
        QCOMPARE(CMessageHook::shown().size(), 1);
        QCOMPARE(CMessageHook::lastText(), text);
    }
}

void TestMainWindowCommands::printFolderCannotBeMade()
{
    // A file where the PDF folder should be: the folder cannot be made.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const CString saved = config().RetPdfPath;
    // The path runs through a regular file, so no folder can be created below it.
    config().RetPdfPath = blocker + QStringLiteral("/pdf");
    RecordingReturnWindow *w = openWindow<RecordingReturnWindow>();
    action("actionGenerate_Print_pdf_Files")->trigger();
    // Put back before the checks, because a failing QCOMPARE leaves the test at once and the
    // unusable path would stay for the tests after it.
    config().RetPdfPath = saved;
    // The page is stored before the folder is looked at, and the return window is then not asked
    // to print.
    QCOMPARE(w->calls.join(','), QStringLiteral("store"));
    QCOMPARE(CMessageHook::lastText(),
             QStringLiteral("Corvella cannot open or create the file folder for printable tax form (.pdf) file."));
    // A folder that is missing is made.
    action("actionGenerate_Print_pdf_Files")->trigger();
    QVERIFY(QFileInfo(QString(config().RetPdfPath)).isDir());
    // Only the last entry is compared, as the log still holds the store of the refused attempt.
    QCOMPARE(w->calls.last(), QStringLiteral("OnFileCreatePdfFile 1"));
}

void TestMainWindowCommands::viewCommands()
{
    RecordingReturnWindow *w = openWindow<RecordingReturnWindow>();
    // The entry's text names what the next click will do, so it changes with each answer of
    // toggleViewMode().
    QAction *maximize = action("actionMaximize_View");
    // The window hides its pane (toggle answers 0): "Restore View"; again: "Maximize View".
    maximize->trigger();
    QCOMPARE(maximize->text(), QStringLiteral("Restore View"));
    maximize->trigger();
    QCOMPARE(maximize->text(), QStringLiteral("Maximize View"));

    // Background colour: the chosen name is stored and the window repaints.
    w->calls.clear();
    CMessageHook::pushInput(QStringLiteral("#1a2b3c"));
    action("actionBackground_Color")->trigger();
    QCOMPARE(QString(config().BKColor), QStringLiteral("#1a2b3c"));
    // The page is stored before the repaint, so what was typed on it is not lost when the view is
    // refreshed.
    QCOMPARE(w->calls.join(','), QStringLiteral("store,refreshViewForColorFontSize"));
    // Cancelled: nothing changes.
    w->calls.clear();
    // The second argument false stands for a cancelled question. A different colour is passed
    // along to show that it is not taken over.
    CMessageHook::pushInput(QStringLiteral("#ffffff"), false);
    action("actionBackground_Color")->trigger();
    QCOMPARE(QString(config().BKColor), QStringLiteral("#1a2b3c"));
    // Not even a store is logged, so a cancelled choice leaves the return window alone entirely.
    QVERIFY(w->calls.isEmpty());
    // On the start page the setting alone changes.
    window()->actionShowWelcome();
    CMessageHook::pushInput(QStringLiteral("#D0F1FF"));
    action("actionBackground_Color")->trigger();
    // The colour was given in capitals and is stored in small letters, so compare stored names in
    // that form.
    QCOMPARE(QString(config().BKColor), QStringLiteral("#d0f1ff"));
    QVERIFY(w->calls.isEmpty());
}

void TestMainWindowCommands::craDownloadEntries()
{
    RecordingHandler handler;
    window()->setCommandHandler(&handler);
    // The start page: an empty S.I.N. and no return to fill.
    action("actionAuto_Fill_AFR")->trigger();
    RecordingReturnWindow *w = openWindow<RecordingReturnWindow>();
    // The shown person's S.I.N. and the window; the page is not stored.
    action("actionAuto_Fill_AFR")->trigger();
    action("actionExpress_NOA")->trigger();
    // One request from the start page and two with the return open, in the order they were
    // triggered.
    QCOMPARE(handler.downloads.size(), 3);
    // Kind 1 comes from the Auto-Fill entry, kind 2 from the NOA entry.
    QCOMPARE(handler.downloads[0].kind, short(1));
    QCOMPARE(handler.downloads[0].sin, QString());
    QCOMPARE(handler.downloads[0].window, nullptr);
    QCOMPARE(handler.downloads[1].kind, short(1));
    QCOMPARE(handler.downloads[1].sin, QStringLiteral("046454286"));
    QCOMPARE(handler.downloads[1].window, static_cast<ReturnWindowBase *>(w));
    QCOMPARE(handler.downloads[2].kind, short(2));
    QCOMPARE(handler.downloads[2].window, static_cast<ReturnWindowBase *>(w));
    // Each of the two downloads asks the window for item 1 again, and no "store" stands between
    // them.
    QCOMPARE(w->calls.join(','), QStringLiteral("getFedStringClaimed 1,getFedStringClaimed 1"));
}

void TestMainWindowCommands::printDataToolNeedsNoReturn()
{
    // The developer entry asks its question and runs on the start page.
    QVERIFY(window()->openReturnCount() == 0);
    // The No answers the first question only. The command still goes on and shows its second
    // message, so two messages are expected.
    CMessageHook::pushAnswer(QMessageBox::No);
    QVERIFY(QMetaObject::invokeMethod(window(), "actionGeneratePrintFiles"));
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, QStringLiteral("Creat test data file?"));
    QCOMPARE(shown[1].text, QStringLiteral("\"Generate Print Files\" is not available yet."));
}

void TestMainWindowCommands::notFiledReport()
{
    const QString filed = m_dir.filePath(QStringLiteral("filed.r24"));
    // The space and the # check that such a path appears unchanged in the report.
    const QString unfiled = m_dir.filePath(QStringLiteral("unfiled #1.r24"));
    const QString coupled = m_dir.filePath(QStringLiteral("coupled.r24"));
    const QString secret = m_dir.filePath(QStringLiteral("secret.r24"));
    const QString damaged = m_dir.filePath(QStringLiteral("damaged.r24"));
    const QString missing = m_dir.filePath(QStringLiteral("missing.r24"));
    QString error;
    // A template for one person. arg() returns a new string and leaves this one as it is, so it
    // can be filled in repeatedly. In the report, status 0 reads as not filed or unknown and 2 as
    // amended, while 1 and 3 count as filed.
    const QString person = QStringLiteral("jurisdiction 14\nform 1\nset firstName %1\nset lastName %2\n"
                                          "set filingStatus %3\n");
    QCOMPARE(ReturnBuilder::writeFile(person.arg("Ann", "Filed", "1"), filed, &error), 0);
    QCOMPARE(ReturnBuilder::writeFile(person.arg("Bo", "Unfiled", "0"), unfiled, &error), 0);
    // The lines after "person spouse" describe the second person of the same file, so this one
    // file holds a taxpayer with status 2 and a spouse with status 3.
    QCOMPARE(ReturnBuilder::writeFile(person.arg("Cy", "Amended", "2") + QStringLiteral("person spouse\n") +
                                          person.arg("Di", "Filed", "3"),
                                      coupled, &error),
             0);
    // Would be reported as not filed if it could be read; the password keeps it out of that count.
    QCOMPARE(ReturnBuilder::writeFile(person.arg("Eve", "Secret", "0") + QStringLiteral("password opensesame\n"),
                                      secret, &error),
             0);
    // The first half of a good file.
    const QByteArray whole = readAll(unfiled);
    // This file exists and opens but ends too early, which gives "file read failed", whereas the
    // path that was never created gives "file open failed".
    QFile cut(damaged);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(whole.left(whole.size() / 2));
    cut.close();

    // The model belongs to the application and is shared, so it is emptied before and after to
    // keep other entries out of the count.
    ReturnFileEntriesModel &model = TabWndApp::getMainApp()->getReturnEntriesModel();
    model.clear();
    int id = 0;
    // The order of this list sets the numbers in the report: filed is row 0 and prints nothing,
    // unfiled is 0001 and missing is 0005. The ids start at 1 and are not the numbers printed.
    for (const QString &p : {filed, unfiled, coupled, secret, damaged, missing})
        model.append(new ReturnFileEntry(++id, QStringLiteral("x"), QStringLiteral("2025-04-01"), p));

    // The report's file name is built from the current time, so a fixed clock makes it
    // predictable: 30 April 2025, 13:05:09 becomes 250430130509.
    CClock::setFixed(QDateTime(QDate(2025, 4, 30), QTime(13, 5, 9)));
    // Answers the password question for the protected file with a wrong password, so the file is
    // listed as not read.
    CMessageHook::pushInput(QStringLiteral("not the password"));
    action("actionFind_Returns_Not_Filed_Online")->trigger();

    const QString report = QString(TabWndApp::getMainApp()->getRunFolder()) + QStringLiteral("/filing250430130509.txt");
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl::fromLocalFile(report)});
    // Rows from 0 in list order; the filed return gives no lines; the coupled
    // one names the amended taxpayer only (the spouse's status 3 counts as
    // filed); two not-filed files of six.
    const QString expected = QStringLiteral("0001 %1\n===> Bo Unfiled: (not filed/unknown)  \n\n"
                                            "0002 %2\n===> Cy Amended: (amended)  \n\n"
                                            "0003 %3\n===> password protected, not read\n\n"
                                            "0004 %4\n===> file read failed\n\n"
                                            "0005 %5\n===> file open failed\n\n"
                                            "Summary: Total files scaned: 6;  Not-filed files: 2\n\n")
                                 .arg(unfiled, coupled, secret, damaged, missing);
    // The total of 6 includes the files that could not be read. The 2 not-filed files are unfiled
    // and coupled; the protected, damaged and absent ones are listed but not counted as not filed.
    QCOMPARE(QString::fromUtf8(readAll(report)), expected);
    model.clear();
}

void TestMainWindowCommands::notFiledReportOfAnEmptyList()
{
    TabWndApp::getMainApp()->getReturnEntriesModel().clear();
    // Every part has a single digit, which shows the padding in the file name: 250102030405.
    CClock::setFixed(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    action("actionFind_Returns_Not_Filed_Online")->trigger();
    const QString report = QString(TabWndApp::getMainApp()->getRunFolder()) + QStringLiteral("/filing250102030405.txt");
    QCOMPARE(readAll(report), QByteArray("Summary: Total files scaned: 0;  Not-filed files: 0\n\n"));
    // The report is written and opened even when there is nothing to list.
    QCOMPARE(m_urls.urls, QList<QUrl>{QUrl::fromLocalFile(report)});
    QVERIFY(CMessageHook::shown().isEmpty());
}

void TestMainWindowCommands::notFiledReportThatCannotBeWritten()
{
    const QString path = m_dir.filePath(QStringLiteral("no/such/folder/filing.txt"));
    // A folder that does not exist makes write() answer false, and the check after it shows that
    // no file appears.
    QVERIFY(!NotFiledReport::write(path, {}));
    QVERIFY(!QFileInfo::exists(path));
    // Two digits each for year, month, day, hour, minute and second, on the 24-hour clock:
    // 2024-12-31 23:59:58 gives 241231235958.
    QCOMPARE(NotFiledReport::reportPath(QStringLiteral("/run"), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58))),
             QStringLiteral("/run/filing241231235958.txt"));
}

int main(int argc, char **argv)
{
    // The application object has to exist before any widget is made, so it comes before the test
    // object and its main window.
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        // The inner block destroys the test object, with its temporary folder and URL catcher,
        // while the main window and the application still exist.
        TestMainWindowCommands t;
        r = QTest::qExec(&t, argc, argv);
    }
    // Widgets must be destroyed before the application object. If no main window was created the
    // pointer is null, and deleting it does nothing.
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_mainwindowcommands.moc"
