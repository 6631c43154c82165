// The main window's Validate command on the return shown: the findings
// dialog for a return with findings, the offer of the pre-filing warnings for
// one without.
#include <QtTest>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "ReturnValidationCommand.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"

class TestValidateCommand : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void validateShowsFindings();
    void validateOffersWarningsWhenClean();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    void trigger() { window()->findChild<QAction *>(QStringLiteral("actionValidate_Return"))->trigger(); }
    QTemporaryDir m_dir;
    MainWindowReturnHost *m_host = nullptr;
};

void TestValidateCommand::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    TabWndApp::getMainApp()->getConfig().RetPath = m_dir.path();
    TabWndApp::getMainApp()->getConfig().SaveBackup = 0;
    QApplication::setQuitOnLastWindowClosed(false);
    m_host = MainWindowReturnHost::install(window());
    TabWndApp::getMainApp()->setMainWidget(window());
}

void TestValidateCommand::init()
{
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    CMessageHook::clearScript();
    CMessageHook::clearShown();
}

void TestValidateCommand::cleanup()
{
    for (ReturnWindowBase *w : window()->returnWindows())
        window()->removeReturnWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestValidateCommand::validateShowsFindings()
{
    QVERIFY(m_host->presentAReturn(
        nullptr, ReturnBuilder::build(ReturnFixtures::validationFixture(QStringLiteral("findings.txt")))));
    CMessageHook::clearShown();
    trigger();
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Validation Result"));
    QVERIFY(shown[0].text.startsWith(QStringLiteral("[tab] Bo Findings\n------- Tax Forms -------\n")));
}

void TestValidateCommand::validateOffersWarningsWhenClean()
{
    QVERIFY(m_host->presentAReturn(
        nullptr, ReturnBuilder::build(ReturnFixtures::validationFixture(QStringLiteral("clean.txt")))));
    CMessageHook::clearShown();
    CMessageHook::pushAnswer(QMessageBox::No);
    trigger();
    const QList<CMessageHook::Shown> shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, ReturnValidationCommand::passedText());
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    TestValidateCommand t;
    const int r = QTest::qExec(&t, argc, argv);
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_validatecommand.moc"
