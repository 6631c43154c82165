// The main window's file commands with the real main window: a new return
// through the wizard, saved, closed and opened again, and the pictures of the
// wizard and of a return window showing the T1 (when
// CORVELLA_SCREENSHOT_DIR names a folder).
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "support/ReturnFixtures.h"

namespace {

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QApplication::processEvents();
    w->grab().save(QDir(dir).filePath(name));
}

} // namespace

class TestReturnScenario : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newSaveCloseOpen();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    QTemporaryDir m_dir;
};

void TestReturnScenario::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    // The window's latest-version query goes to a closed local port, never outside.
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowReturnHost::install(window());
    window()->resize(1280, 800);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TestReturnScenario::newSaveCloseOpen()
{
    ReturnFixtures::whenModal([](QWidget *w) {
        auto *wiz = qobject_cast<WizardBase *>(w);
        QVERIFY(wiz);
        ReturnFixtures::fillWizardFirstPage(wiz->currentPage(), QStringLiteral("Maria"), QStringLiteral("Tremblay"));
        saveShot(wiz, QStringLiteral("newreturn_wizard.png"));
        wiz->button(QWizard::NextButton)->click();
        wiz->button(QWizard::FinishButton)->click();
    });
    window()->actionNewReturn();
    QCOMPARE(window()->openReturnCount(), 1);
    auto *w = qobject_cast<Form_Return *>(window()->currentReturnWindow());
    QVERIFY(w);
    QCOMPARE(int(w->currentForm()->getType()), 1);
    QVERIFY2(window()->windowTitle().contains(QStringLiteral("Untitled (unsaved)")),
             qPrintable(window()->windowTitle()));
    saveShot(window(), QStringLiteral("return_t1.png"));

    const QString path = m_dir.filePath(QStringLiteral("tremblay.r24"));
    CMessageHook::pushInput(path);
    window()->actionSaveReturn();
    QCOMPARE(window()->statusBar()->currentMessage(), QStringLiteral("File saved"));
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(w->showAction()->text().endsWith(QStringLiteral("tremblay.r24")));
    const QString line = ReturnFixtures::resultText(w);

    window()->actionCloseReturn();
    QCOMPARE(window()->openReturnCount(), 0);
    window()->openReturnFile(path);
    QCOMPARE(window()->openReturnCount(), 1);
    auto *again = qobject_cast<Form_Return *>(window()->currentReturnWindow());
    QVERIFY(again);
    QCOMPARE(ReturnFixtures::resultText(again), line);
    CString name;
    QVERIFY(again->getFedStringClaimed(12, name));
    QCOMPARE(QString(name), QStringLiteral("Tremblay"));
    // The same file again is brought to front, not opened twice.
    window()->openReturnFile(path);
    QCOMPARE(window()->openReturnCount(), 1);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestReturnScenario t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_returnscenario.moc"
