// The windows a user reads, at 1440 x 900 and at 768 x 480: the start page,
// the new-return wizard, and a return showing its T1, a T4 slip, Schedule 5
// and the Result page. Each must show without cut-off editors: no form page
// scrolls sideways and every tree label is either whole or carries a tool tip
// with its whole text. With CORVELLA_SCREENSHOT_DIR set (tools/screenshots.sh)
// the pictures are saved there.
#include <QtTest>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include "BaseTaxPage.h"
#include "CMessageHook.h"
#include "Form_Return.h"
#include "FolderView.h"
#include "MainWindow.h"
#include "MainWindowReturnHost.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "WizardBase.h"
#include "support/ReturnBuilder.h"
#include "support/ReturnFixtures.h"

namespace {
void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    QApplication::processEvents();
    if (!dir.isEmpty())
        QVERIFY(w->grab().save(QDir(dir).filePath(name)));
}

// A single non-resident with a T4 of 60,000 and a Schedule 5.
const char *const kReturn = R"(jurisdiction 14
form 1 id=101
set firstName "Maria"
set lastName "Tremblay"
set maritalStatus 5
form 6 id=102
slip 1 id=103
set box14 60000
set box22 9000
)";
}

class TestWindowShots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void windowsAtSize_data();
    void windowsAtSize();

private:
    MainWindow *window() { return MainWindow::getInstance(); }
    void checkPage(Form_Return *w, const QString &what);
    QTemporaryDir m_dir;
};

void TestWindowShots::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindowReturnHost::install(window());
    QString error;
    QCOMPARE(ReturnBuilder::writeFile(QString::fromLatin1(kReturn), m_dir.filePath("tremblay.r24"), &error), 0);
}

void TestWindowShots::windowsAtSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1440x900") << QSize(1440, 900);
    QTest::newRow("768x480") << QSize(768, 480);
}

void TestWindowShots::checkPage(Form_Return *w, const QString &what)
{
    auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("tabForm"));
    QVERIFY(tabs && tabs->count() > 0);
    QApplication::processEvents();
    for (int i = 0; i < tabs->count(); ++i) {
        QVERIFY2(!tabs->tabText(i).startsWith(QStringLiteral("Form ")), qPrintable(tabs->tabText(i)));
        if (auto *scroll = qobject_cast<ScrollTaxForm *>(tabs->widget(i)))
            QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0, qPrintable(what));
    }
    // Tree labels: whole, or elided with the whole text as tool tip.
    auto *tree = w->findChild<QTreeWidget *>(QStringLiteral("treeFolderView"));
    QVERIFY(tree);
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        const QRect r = tree->visualItemRect(item);
        if (r.isEmpty())
            continue;
        const int need = tree->fontMetrics().horizontalAdvance(item->text(0));
        const bool whole = r.x() + need <= tree->viewport()->width()
                           || tree->horizontalScrollBar()->maximum() > 0;
        QVERIFY2(whole || item->toolTip(0) == item->text(0), qPrintable(what + ": " + item->text(0)));
    }
}

void TestWindowShots::windowsAtSize()
{
    QFETCH(QSize, size);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    window()->setMinimumSize(QSize(0, 0));
    window()->resize(size);
    window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTest::qWait(50);
    saveShot(window(), QStringLiteral("start_%1.png").arg(tag));

    ReturnFixtures::whenModal([tag](QWidget *m) {
        auto *wiz = qobject_cast<WizardBase *>(m);
        QVERIFY(wiz);
        saveShot(wiz, QStringLiteral("wizard_%1.png").arg(tag));
        wiz->reject();
    });
    window()->actionNewReturn();
    QCOMPARE(window()->openReturnCount(), 0);

    window()->openReturnFile(m_dir.filePath("tremblay.r24"));
    auto *w = qobject_cast<Form_Return *>(window()->currentReturnWindow());
    QVERIFY(w);
    auto *tree = w->findChild<FolderView *>(QStringLiteral("treeFolderView"));
    QVERIFY(tree);
    checkPage(w, "T1");
    saveShot(window(), QStringLiteral("t1_%1.png").arg(tag));

    tree->ShowItem(FROM_SLIP, 103);
    QCOMPARE(int(w->currentForm()->getKind()), int(FROM_SLIP));
    checkPage(w, "T4");
    saveShot(window(), QStringLiteral("slip_t4_%1.png").arg(tag));

    tree->ShowItem(FROM_FORM, 102);
    QCOMPARE(int(w->currentForm()->getType()), 6);
    checkPage(w, "Schedule 5");
    saveShot(window(), QStringLiteral("schedule5_%1.png").arg(tag));

    tree->setCurrentItem(tree->headingResult());
    QVERIFY(w->currentForm());
    QCOMPARE(int(w->currentForm()->getType()), 93);
    checkPage(w, "Result");
    saveShot(window(), QStringLiteral("result_%1.png").arg(tag));

    // A heading without a page of its own says what belongs there.
    tree->setCurrentItem(tree->headingNotes());
    auto *info = w->findChild<QLabel *>(QStringLiteral("infoPageText"));
    QVERIFY(info && info->text().contains(QStringLiteral("Tax notes")));

    window()->actionCloseReturn();
    QCOMPARE(window()->openReturnCount(), 0);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestWindowShots t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_windowshots.moc"
