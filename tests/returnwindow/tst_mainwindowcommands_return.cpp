// The main window's view and support-upload commands on a real return
// window, offscreen: the upload sends the file as it was last saved, the
// maximised view hides and restores the navigation pane, a new background
// colour reaches the navigation tree, and the planning menu reaches the
// window's optimiser and planner.
#include <QtTest>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

using RF = ReturnFixtures;

// Triggers the main window's menu actions by object name and checks what comes out: the request a
// local TLS server receives, the texts shown, the pane's width and the style sheet. Both cases
// share one window, one server and one configuration, set up once in initTestCase, so each closes
// the return it opened before it ends. Answers to message boxes and inputs are pushed to
// CMessageHook before the action that asks for them. Real dialogs are handled by a callback given
// to RF::whenModal, also before the trigger.
class TestMainWindowCommandsReturn : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void sendTheSavedFile();
    void viewCommands();
    void cleanupTestCase();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    // Gives null when no action has that object name, and the callers use the result unchecked, so
    // renaming an action in the window stops these cases with a crash.
    QAction *action(const char *name) { return window()->findChild<QAction *>(QLatin1String(name)); }
    Form_Return *current() { return qobject_cast<Form_Return *>(window()->currentReturnWindow()); }

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    // Created in initTestCase and not with the class, because its constructor needs certificate
    // files that exist only after m_certs.make().
    std::unique_ptr<TestTlsServer> m_server;
};

void TestMainWindowCommandsReturn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
    qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
    m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
    QVERIFY(m_server->startServer());
    m_server->setAnswer(200, "ok");
    // Set before initApp, so that a message raised during the start already goes to the script
    // instead of waiting offscreen for a click.
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    QWebClient::setTestMode(true);
    CT1AppConfig &config = TabWndApp::getMainApp()->getConfig();
    config.MODEDEBUG = true; // no version query at the show
    // The port is read from the running server, so this has to come after startServer().
    config.CorvellaWebServer = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    config.RetPath = m_dir.path();
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowReturnHost::install(window());
    window()->resize(1280, 800);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestMainWindowCommandsReturn::sendTheSavedFile()
{
    // The cast is unchecked and relies on initTestCase having installed a MainWindowReturnHost as
    // the window's command handler.
    auto *host = static_cast<MainWindowReturnHost *>(window()->commandHandler());
    Form_Return *w = host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ann"), QStringLiteral("Lee")));
    QVERIFY(w);
    // Never saved: refused before the dialog opens.
    CMessageHook::clearShown();
    action("actionSend_Return_File_to_Corvella")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please save return to a file first."));
    // The refusal must cause no traffic. This zero also makes the later count of exactly 1 mean
    // the one accepted upload.
    QCOMPARE(m_server->requestCount(), 0);

    const QString path = m_dir.filePath(QStringLiteral("lee.r24"));
    CMessageHook::pushInput(path);
    action("actionSave_Return")->trigger();
    QVERIFY(QFileInfo::exists(path));
    const QByteArray saved = RF::bytesOf(path);
    // A change after the save is not saved by the upload: the file goes as it is.
    QVERIFY(w->document()->NewSlipData(SLIP_T4, 0, 0));
    // Makes sure the document in memory is now ahead of the file. Without it the byte comparisons
    // below could not tell the saved file from the current state.
    QVERIFY(w->isChanged());

    // Registered before the trigger, since a modal dialog keeps trigger() from returning until it
    // is closed.
    RF::whenModal([](QWidget *d) {
        QTest::keyClicks(d->findChild<QLineEdit *>(QStringLiteral("edtEmail")), QStringLiteral("ann@example.ca"));
        d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    action("actionSend_Return_File_to_Corvella")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("file is sent successfully, we will contact you at ann@example.ca"));
    QCOMPARE(m_server->requestCount(), 1);
    const TestTlsServer::Request r = m_server->lastRequest();
    QCOMPARE(r.path, QByteArray("/php/fileupload2.php"));
    // The file part ends the body: its bytes, then the closing boundary.
    QVERIFY(r.body.contains("name=\"path\"\r\n\r\n" + path.toUtf8() + "\r\n"));
    // Finds the file part, then the blank line that ends its headers, and steps over those four
    // bytes. When nothing is found, indexOf gives -1 and the sum is 3, which the next check
    // rejects.
    const int fileStart = r.body.indexOf("\r\n\r\n", r.body.indexOf("name=\"file\"")) + 4;
    QVERIFY(fileStart > 4);
    QCOMPARE(r.body.mid(fileStart, saved.size()), saved);
    // The file on disk is still the one from the save, so the upload did not write the added T4
    // into it.
    QCOMPARE(RF::bytesOf(path), saved);

    CMessageHook::clearShown();
    CMessageHook::pushAnswer(QMessageBox::No); // discard the change
    action("actionClose_Return")->trigger();
    // The list was cleared just before, so the one entry is the question about the T4 that was
    // added after the save.
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(window()->openReturnCount(), 0);
}

void TestMainWindowCommandsReturn::viewCommands()
{
    // An answer left over from the case before would otherwise be taken by the first question
    // here.
    CMessageHook::clearScript();
    auto *host = static_cast<MainWindowReturnHost *>(window()->commandHandler());
    Form_Return *w = host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Bo"), QStringLiteral("Ng")));
    QVERIFY(w);
    QApplication::processEvents();
    const int paneWidth = w->folderView()->width();
    // The pane has to be wide at first, or the width below 20 after maximising would not show that
    // the action hid it.
    QVERIFY(paneWidth > 100);
    QAction *maximize = action("actionMaximize_View");
    maximize->trigger();
    QApplication::processEvents();
    QCOMPARE(maximize->text(), QStringLiteral("Restore View"));
    QVERIFY2(w->folderView()->width() < 20, qPrintable(QString::number(w->folderView()->width())));
    maximize->trigger();
    QApplication::processEvents();
    QCOMPARE(maximize->text(), QStringLiteral("Maximize View"));
    // Only a usable width is asked for, not the exact width from before.
    QVERIFY(w->folderView()->width() > 100);

    CMessageHook::pushInput(QStringLiteral("#336699"));
    action("actionBackground_Color")->trigger();
    QCOMPARE(QString(TabWndApp::getMainApp()->getConfig().BKColor), QStringLiteral("#336699"));
    QVERIFY2(w->folderView()->styleSheet().contains(QStringLiteral("background-color:#336699")),
             qPrintable(w->folderView()->styleSheet()));

    // The planning menu reaches the window's own optimiser and planner: a
    // single return is refused by the optimiser, the planner opens its dialog.
    action("actionOptimize")->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Right now, optimize function is only targeted coupled tax "
                                                      "return for married/common-law tax returns."));
    // Stays empty when no dialog opens, so the comparison below then fails. The callback can fill
    // it by reference because it runs while trigger() is still waiting.
    QString planner;
    RF::whenModal([&planner](QWidget *d) {
        planner = QString::fromLatin1(d->metaObject()->className());
        static_cast<QDialog *>(d)->reject();
    });
    action("actionTax_Planning")->trigger();
    QCOMPARE(planner, QStringLiteral("DlgTaxPlanning"));

    // This return was never saved, and its question takes Yes to discard. The saved and changed
    // return in the case above needed No for the same outcome.
    CMessageHook::pushAnswer(QMessageBox::Yes); // discard the unsaved return
    action("actionClose_Return")->trigger();
    QCOMPARE(window()->openReturnCount(), 0);
}

void TestMainWindowCommandsReturn::cleanupTestCase()
{
    m_server->stopServer();
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        // The inner block destroys the test, and with it the server and the temporary folder,
        // before the window and the application are deleted.
        TestMainWindowCommandsReturn t;
        r = QTest::qExec(&t, argc, argv);
    }
    // The window goes before the application, because widgets must not outlive the application
    // object.
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_mainwindowcommands_return.moc"
