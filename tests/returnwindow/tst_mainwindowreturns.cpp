// The main window with real return windows: what "Quit", closing the window
// and "Remove Return" on the start page do to returns that are open.
#include <QMessageBox>
#include <QtTest>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include "CFamilyTaxData.h"
#include "BaseTaxPage.h"
#include "CMessageHook.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "TaxData_T1New.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "support/ReturnFixtures.h"

using RF = ReturnFixtures;

// Opens returns with unsaved changes in the real main window, leaves them by Quit, by closing the
// window or by removing the file, and checks the question asked, the open windows and the file on
// disk. The cases share one window and one returns folder. init shows the window again and empties
// the message script, and cleanup drops the returns left open, so no case meets another's windows
// or answers. openChanged supplies a return whose file lacks one T4 that the document has, and
// runQuit gives Quit the event loop it needs to take effect.
class TestMainWindowReturns : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void quitAsks_data();
    void quitAsks();
    void closingAsksAboutAReturnBehindTheStartPage();
    void removeReturnRefusesAnOpenFile();
    void entryStillInItsEditorIsAskedAbout();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    QStackedWidget *stack() { return window()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget")); }
    // A return saved to name in the returns folder, then changed (a T4 added).
    Form_Return *openChanged(const QString &name, const QString &last)
    {
        Form_Return *w = m_host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ida"), last));
        if (!w)
            return nullptr;
        QFileInfo fi(path(name));
        // The path is set before the save because no file name is pushed to the script for it.
        w->setFilepath(&fi);
        if (w->saveReturnFile(false) != 0)
            return nullptr;
        // Has to follow the save: added earlier, the slip would be in the file already and there
        // would be nothing to ask about.
        w->document()->NewSlipData(SLIP_T4, 0, 0);
        return w;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Runs quit inside an event loop: 0 when the application quit, 42 when
    // the loop was still running afterwards.
    int runQuit()
    {
        // Quitting has an effect only while exec() runs, so the call is queued as work for that
        // loop. The second timer is started after actionQuit returns: a quit ends the loop with 0,
        // and after a cancel the timer ends it with 42 instead of letting the test hang.
        QTimer::singleShot(0, window(), [this] {
            window()->actionQuit();
            QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
        });
        return QApplication::exec();
    }

    QTemporaryDir m_dir;
    // Null until initTestCase installs the host; openChanged uses it without a check.
    MainWindowReturnHost *m_host = nullptr;
};

void TestMainWindowReturns::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    // The latest-version query of each show goes to a closed local port.
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    // The same folder that path() builds its names in.
    TabWndApp::getMainApp()->getConfig().RetPath = m_dir.path();
    TabWndApp::getMainApp()->getConfig().SaveBackup = 0;
    // One case really closes the only window, and by default Qt would quit on that. Turned off, a
    // 0 from runQuit has to come from actionQuit itself.
    QApplication::setQuitOnLastWindowClosed(false);
    m_host = MainWindowReturnHost::install(window());
    TabWndApp::getMainApp()->setMainWidget(window());
}

void TestMainWindowReturns::init()
{
    CMessageHook::clearShown();
    CMessageHook::clearScript();
    // The case before may have quit or closed the window, so it is shown anew each time.
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // Cleared a second time because the show may itself raise a message, and the cases count
    // exactly one.
    CMessageHook::clearShown();
}

void TestMainWindowReturns::cleanup()
{
    // Removes windows without the save question. The cancel row of quitAsks, for example, ends
    // with its return still open.
    for (ReturnWindowBase *w : window()->returnWindows())
        window()->removeReturnWindow(w);
    // Deferred deletions normally wait for an event loop; sending them here destroys the removed
    // windows before the next case starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each row is one button of the save question. Yes and No both let the quit go on and differ only
// in what happens to the file, while Cancel must leave both the file and the window as they are.
void TestMainWindowReturns::quitAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("quits");
    QTest::newRow("yes saves and quits") << int(QMessageBox::Yes) << true;
    QTest::newRow("no discards and quits") << int(QMessageBox::No) << true;
    QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << false;
}

void TestMainWindowReturns::quitAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, quits);
    Form_Return *changed = openChanged(QStringLiteral("quit.r24"), QStringLiteral("Quit"));
    QVERIFY(changed);
    // Taken after the save inside openChanged, so these bytes are the return without the T4.
    const QByteArray before = RF::bytesOf(path(QStringLiteral("quit.r24")));
    // Puts the start page in front, so that Quit has to find a changed return that is not the one
    // shown.
    window()->actionShowWelcome();

    CMessageHook::pushAnswer(answer);
    QCOMPARE(runQuit(), quits ? 0 : 42);
    // One question for the one changed return: it must not be asked again while the window goes
    // down.
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("Do you want to save changed data")));
    const QByteArray after = RF::bytesOf(path(QStringLiteral("quit.r24")));
    if (answer == QMessageBox::Yes)
        QVERIFY(after != before);
    else
        QCOMPARE(after, before);
    QCOMPARE(window()->openReturnCount(), quits ? 0 : 1);
    if (!quits)
        QCOMPARE(stack()->currentWidget(), changed); // asked in front, and it stays there
}

void TestMainWindowReturns::closingAsksAboutAReturnBehindTheStartPage()
{
    Form_Return *changed = openChanged(QStringLiteral("behind.r24"), QStringLiteral("Behind"));
    QVERIFY(changed);
    window()->actionShowWelcome();
    QCOMPARE(stack()->currentWidget(), window()->startPage());

    CMessageHook::pushAnswer(QMessageBox::Cancel);
    // close() returns false when the window refuses the close event, which is what Cancel has to
    // lead to.
    QVERIFY(!window()->close());
    QVERIFY(window()->isVisible());
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("Do you want to save changed data")));
    QCOMPARE(stack()->currentWidget(), changed);

    // answered: the return is saved and the window closes
    window()->actionShowWelcome();
    // The cancelled attempt must leave the return marked as changed, or this second close would
    // ask nothing and the T4 would be missing from the file below.
    CMessageHook::pushAnswer(QMessageBox::Yes);
    QVERIFY(window()->close());
    QCOMPARE(window()->openReturnCount(), 0);
    // Starts at a failure value, so a load that never sets the code does not pass as 0.
    int r = -1;
    std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(CString(path("behind.r24")), r));
    QCOMPARE(r, 0);
    QVERIFY(back);
    std::list<STRUCT_SLIPDATA_ITEM_2004 *> t4s;
    back->getTaxpayer()->GetSlipDataList(SLIP_T4, t4s);
    QCOMPARE(int(t4s.size()), 1); // the change went into the file
}

void TestMainWindowReturns::removeReturnRefusesAnOpenFile()
{
    Form_Return *open = openChanged(QStringLiteral("open.r24"), QStringLiteral("Open"));
    QVERIFY(open);
    const QString file = path(QStringLiteral("open.r24"));
    // Lists the file under the name that the row search below looks for.
    QVERIFY(TabWndApp::getMainApp()->saveReturnEntry(CString("Ida Open"), CString(), CString(file)) > 0);
    window()->actionShowWelcome();
    window()->startPage()->hide();
    window()->startPage()->show(); // reloads the rows
    auto *table = window()->startPage()->findChild<QTableView *>(QStringLiteral("tableView"));
    int row = -1;
    // Searches by the text of the first column, since the row's position is not known beforehand.
    // Without a match row stays -1 and the check after the loop stops the case.
    for (int i = 0; i < table->model()->rowCount(); ++i)
        if (table->model()->index(i, 0).data().toString() == QStringLiteral("Ida Open"))
            row = i;
    QVERIFY(row >= 0);
    table->setFocus();
    table->selectRow(row);
    auto *del = window()->startPage()->findChild<QPushButton *>(QStringLiteral("delButton"));

    CMessageHook::clearShown();
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(CMessageHook::shown().size(), 1); // refused before the confirmation
    QCOMPARE(CMessageHook::shown().front().kind, CMessageHook::Information);
    // The two-argument arg() fills both places in one pass, so a percent sign and digit inside the
    // file path is not taken for a placeholder.
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("The return file %1 is open in \"%2\". Please close it there "
                                                      "before removing it.")
                                           .arg(file, open->displayName()));
    QVERIFY(QFile::exists(file));
    QCOMPARE(window()->openReturnCount(), 1);

    // closed (changes discarded), it can go
    window()->removeReturnWindow(open);
    // The return window is destroyed here, so the pointer open must not be used after this line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Uses the row number found earlier, which holds as long as the list has not been reordered
    // since.
    table->selectRow(row);
    // Answers the confirmation that the refused attempt never reached.
    CMessageHook::pushAnswer(QMessageBox::Ok);
    QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(!QFile::exists(file));
}

// A figure typed into the shown page and not yet left (the editor still has
// the focus) is part of the return: Quit asks about it, and Yes saves it.
void TestMainWindowReturns::entryStillInItsEditorIsAskedAbout()
{
    Form_Return *w = m_host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Ida"), QStringLiteral("Typed")));
    QVERIFY(w);
    QFileInfo fi(path(QStringLiteral("typed.r24")));
    w->setFilepath(&fi);
    QCOMPARE(w->saveReturnFile(false), 0);
    QApplication::processEvents();
    // The baseline: nothing counts as changed before the typing, so the later question can only
    // come from the typed figure.
    QVERIFY(!w->isChanged());
    BaseTaxPage *page = RF::shownPage(w);
    QVERIFY(page);
    auto *edit = qobject_cast<QLineEdit *>(page->editorFor(QStringLiteral("instalmentsPaid")));
    QVERIFY(edit);
    edit->setFocus();
    // No Enter or Tab follows, so the line edit has not reported the end of editing. Quit has to
    // take the text over itself before it decides whether there is anything to save.
    QTest::keyClicks(edit, QStringLiteral("345"));

    CMessageHook::pushAnswer(QMessageBox::Yes);
    QCOMPARE(runQuit(), 0);
    QCOMPARE(CMessageHook::shown().size(), 1);
    QVERIFY(CMessageHook::lastText().startsWith(QStringLiteral("Do you want to save changed data")));
    int r = -1;
    std::unique_ptr<CFamilyTaxData> back(CFamilyTaxData::serializeFromFile(CString(path("typed.r24")), r));
    QCOMPARE(r, 0);
    QVERIFY(back);
    // The cast gives null if the file holds no T1 of this type, and the check stops the case
    // before the field is read.
    auto *t1 = dynamic_cast<TaxData_T1New *>(back->getTaxpayer()->GetFormData(FORM_T1, false));
    QVERIFY(t1);
    // The typed text "345" has gone through the editor, the document and the file. A whole number
    // of this size is exact in a double, so rounding plays no part.
    QCOMPARE(double(t1->instalmentsPaid), 345.0);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    TestMainWindowReturns t;
    const int r = QTest::qExec(&t, argc, argv);
    // Deleted before the application, which widgets need for as long as they exist. The test
    // object may stay until the return, as it holds only a folder and a plain pointer.
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_mainwindowreturns.moc"
