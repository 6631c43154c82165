// The return-file finder over a tree made in the test's own HOME: the
// suffixes of each tax year, symbolic links and hidden folders, the list
// file, a search stopped or closed mid-way, and opening or importing the
// chosen file. With CORVELLA_SCREENSHOT_DIR set, the dialog is saved as a
// picture after a search.
#include <QtTest>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QStandardItemModel>
#include "CMessageHook.h"
#include "DlgFindFiles.h"
#include "MainWindow.h"
#include "ReturnCommandHandler.h"
#include "ReturnWindowBase.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"
#include "support/ReturnFixtures.h"

namespace {
class RecordingHandler : public ReturnCommandHandler
{
public:
    QStringList calls;
    void newReturn() override {}
    void openReturn() override {}
    void openReturnFile(const QString &path) override { calls << QStringLiteral("open ") + path; }
    void importPriorYearReturn() override {}
    void importReturnFile(const QString &path) override { calls << QStringLiteral("import ") + path; }
    void coupleReturns() override {}
    void saveReturn(bool) override {}
    void closeReturn() override {}
};

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write("x");
}

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}
} // namespace

class TestFindFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void searchByYear_data();
    void searchByYear();
    void noYearChosen();
    void twoSearchesListAFileTwice();
    void emptyListIsNeverWritten();
    void shortListLinesAreSkipped();
    void stopMidway();
    void closeDuringSearch();
    void openOrImport();
    void commandWithTwoReturnsOpen();

private:
    QString home(const QString &rel) const { return QDir::homePath() + QLatin1Char('/') + rel; }
    QString appDataParent() const
    {
        return QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
    }
    QString listFile() const
    {
        CString path;
        TabWndApp::getMainApp()->getTDDLogFilePath(path, 2);
        return path;
    }
    QStringList listFileLines() const
    {
        QFile f(listFile());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    static QStringList rows(DlgFindFiles &dlg)
    {
        QStringList out;
        for (int i = 0; i < dlg.foundFiles()->rowCount(); ++i)
            out << dlg.foundFiles()->item(i)->text();
        return out;
    }
    static void click(DlgFindFiles &dlg, const char *name)
    {
        auto *b = dlg.findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(b, name);
        b->click();
    }
    static QString progress(DlgFindFiles &dlg) { return dlg.findChild<QLabel *>("lblSearching")->text(); }
    // Chooses a year and searches until the search ends.
    void search(DlgFindFiles &dlg, const char *radio)
    {
        click(dlg, radio);
        click(dlg, "btnSearch");
        QVERIFY(dlg.isSearching());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.isSearching(), 20000);
        QCOMPARE(progress(dlg), QStringLiteral("search stopped"));
    }
    // The next search holds its walk at the file named stop-here.r24 until
    // the worker is cancelled; reached is released when it gets there.
    void holdAtStopHere()
    {
        ThreadFindFiles::setEntryHook([this](ThreadFindFiles *t, const QString &path) {
            if (!path.endsWith(QLatin1String("stop-here.r24")))
                return;
            m_reached.release();
            QElapsedTimer waited;
            waited.start();
            while (!t->isCancelled() && waited.elapsed() < 20000)
                QThread::msleep(2);
        });
    }

    MainWindow *window() { return MainWindow::getInstance(); }
    QStringList m_r24;
    QSemaphore m_reached;
};

void TestFindFiles::initTestCase()
{
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(TabWndApp::getMainApp()->initApp(), 0);
    TabWndApp::getMainApp()->getConfig().CorvellaWebServer = "127.0.0.1:1";
    QApplication::setQuitOnLastWindowClosed(false);
    window()->show();

    // This year's files: one in the product's Documents folder (also inside
    // the home folder, listed once), one in capitals, one inside the
    // application-data folder (hidden under home, walked on its own).
    m_r24 = {home(QStringLiteral("Documents/corvella/2024/j.r24")), home(QStringLiteral("returns/a.r24")),
             home(QStringLiteral("returns/deep/er/B.R24")), appDataParent() + QStringLiteral("/i.r24")};
    for (const QString &p : m_r24)
        touch(p);
    for (const char *p : {"returns/c.r23", "returns/old/d.r22", "returns/old/e.r21", "returns/old/f.r20",
                          "returns/g.txt", "returns/r24", ".hidden/h.r24"})
        touch(home(QLatin1String(p)));
    // Links are neither listed nor followed (a loop back to the top included).
    QVERIFY(QFile::link(home(QStringLiteral("returns/a.r24")), home(QStringLiteral("returns/link.r24"))));
    QVERIFY(QFile::link(home(QStringLiteral("returns")), home(QStringLiteral("returns/deep/loop"))));
    QVERIFY(QFile::link(home(QStringLiteral("returns/old")), home(QStringLiteral("linked-old"))));
}

void TestFindFiles::init()
{
    CMessageHook::clearScript();
    CMessageHook::clearShown();
    QFile::remove(listFile());
}

void TestFindFiles::cleanup()
{
    ThreadFindFiles::setEntryHook(nullptr);
    QFile::remove(home(QStringLiteral("returns/stop-here.r24")));
    window()->setCommandHandler(nullptr);
    for (ReturnWindowBase *w : window()->returnWindows())
        window()->removeReturnWindow(w);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestFindFiles::searchByYear_data()
{
    QTest::addColumn<QByteArray>("radio");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("2023") << QByteArray("radLastYear") << QStringList{home(QStringLiteral("returns/c.r23"))};
    QTest::newRow("2024") << QByteArray("radCurYear") << m_r24;
    QTest::newRow("before 2023") << QByteArray("radPriorYears")
                                 << QStringList{home(QStringLiteral("returns/old/d.r22")),
                                                home(QStringLiteral("returns/old/e.r21")),
                                                home(QStringLiteral("returns/old/f.r20"))};
}

void TestFindFiles::searchByYear()
{
    QFETCH(QByteArray, radio);
    QFETCH(QStringList, expected);
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Find Return Files"));
    search(dlg, radio.constData());
    QCOMPARE(sorted(rows(dlg)), sorted(expected));
    QCOMPARE(sorted(listFileLines()), sorted(expected));
    const QString shots = qEnvironmentVariable("CORVELLA_SCREENSHOT_DIR");
    if (!shots.isEmpty() && radio == "radCurYear")
        dlg.grab().save(QDir(shots).filePath(QStringLiteral("find_files.png")));
}

void TestFindFiles::noYearChosen()
{
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    click(dlg, "btnSearch");
    QVERIFY(!dlg.isSearching());
    QCOMPARE(CMessageHook::shown().size(), 1);
    QCOMPARE(CMessageHook::shown().last().title, QStringLiteral("Warning"));
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please choose search file option first!"));
}

void TestFindFiles::twoSearchesListAFileTwice()
{
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    search(dlg, "radLastYear");
    search(dlg, "radLastYear");
    const QString c = home(QStringLiteral("returns/c.r23"));
    QCOMPARE(rows(dlg), QStringList({c, c}));
    QCOMPARE(listFileLines(), QStringList({c, c}));
}

void TestFindFiles::emptyListIsNeverWritten()
{
    {
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
        search(dlg, "radLastYear");
        click(dlg, "btnClear");
        QCOMPARE(dlg.foundFiles()->rowCount(), 0);
        click(dlg, "btnClose");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    // The next opening shows the list of the last search again.
    DlgFindFiles again(QStringLiteral("Find Return Files"), listFile(), window());
    QCOMPARE(rows(again), QStringList{home(QStringLiteral("returns/c.r23"))});
}

void TestFindFiles::shortListLinesAreSkipped()
{
    QFile f(listFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write("/a/b.r24\nabc\n   ab  \n\n  abcd  \n/c d/e.r23\n");
    f.close();
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    QCOMPARE(dlg.loadFromSaveFile(), 3); // read again: the rows come twice
    QCOMPARE(rows(dlg), QStringList({"/a/b.r24", "abcd", "/c d/e.r23", "/a/b.r24", "abcd", "/c d/e.r23"}));
    QCOMPARE(dlg.saveToSaveFile(), 6);
}

void TestFindFiles::stopMidway()
{
    touch(home(QStringLiteral("returns/stop-here.r24")));
    holdAtStopHere();
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    dlg.show();
    click(dlg, "radCurYear");
    click(dlg, "btnSearch");
    QVERIFY(m_reached.tryAcquire(1, 20000));
    // While it runs, Clear and Open are refused and a second Search does nothing.
    click(dlg, "btnClear");
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please stop the search process first"));
    CMessageHook::clearShown();
    click(dlg, "btnOpen");
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please stop the search process first"));
    ThreadFindFiles *worker = dlg.worker();
    click(dlg, "btnSearch");
    QCOMPARE(dlg.worker(), worker);

    click(dlg, "btnStop");
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isSearching(), 20000);
    QCOMPARE(progress(dlg), QStringLiteral("search stopped"));
    // The product folder was walked before the home folder; the walk ended at
    // the held file, before the application-data folder.
    const QStringList found = rows(dlg);
    QVERIFY(found.contains(m_r24.first()));
    QVERIFY(!found.contains(home(QStringLiteral("returns/stop-here.r24"))));
    QVERIFY(!found.contains(m_r24.last()));
    QCOMPARE(listFileLines(), found);
}

void TestFindFiles::closeDuringSearch()
{
    touch(home(QStringLiteral("returns/stop-here.r24")));
    holdAtStopHere();
    DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
    dlg.show();
    click(dlg, "radCurYear");
    click(dlg, "btnSearch");
    QVERIFY(m_reached.tryAcquire(1, 20000));
    QPointer<ThreadFindFiles> worker = dlg.worker();
    QVERIFY(worker);
    QVERIFY(worker->isRunning());
    // Close returns only after the worker ended; it is gone by then.
    click(dlg, "btnClose");
    QVERIFY(worker.isNull());
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(listFileLines(), rows(dlg));
    QVERIFY(!rows(dlg).contains(m_r24.last()));
}

void TestFindFiles::openOrImport()
{
    RecordingHandler handler;
    window()->setCommandHandler(&handler);
    const QString thisYear = home(QStringLiteral("returns/deep/er/B.R24"));
    const QString lastYear = home(QStringLiteral("returns/c.r23"));
    const QString gone = home(QStringLiteral("returns/gone.r24"));
    QFile f(listFile());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Text));
    f.write((thisYear + "\n" + lastYear + "\n" + gone + "\n").toUtf8());
    f.close();

    const struct
    {
        int row;
        QString call;
    } cases[] = {{-1, QString()},
                 {0, QStringLiteral("open ") + thisYear},
                 {1, QStringLiteral("import ") + lastYear},
                 {2, QString()}};
    for (const auto &c : cases) {
        handler.calls.clear();
        CMessageHook::clearShown();
        DlgFindFiles dlg(QStringLiteral("Find Return Files"), listFile(), window());
        dlg.show();
        auto *view = dlg.findChild<QListView *>(QStringLiteral("listView"));
        if (c.row >= 0)
            view->setCurrentIndex(dlg.foundFiles()->index(c.row, 0));
        click(dlg, "btnOpen");
        QCOMPARE(handler.calls, c.call.isEmpty() ? QStringList() : QStringList{c.call});
        // A missing file is refused and the dialog stays; a chosen file closes it.
        QCOMPARE(dlg.isVisible(), c.call.isEmpty());
        QCOMPARE(CMessageHook::lastText(), c.row == 2 ? QStringLiteral("cannot read this file") : QString());
    }
}

void TestFindFiles::commandWithTwoReturnsOpen()
{
    QString title;
    ReturnFixtures::whenModal([&title](QWidget *w) {
        title = w->windowTitle();
        w->close();
    });
    window()->findChild<QAction *>(QStringLiteral("actionFind_Return_Files"))->trigger();
    QCOMPARE(title, QStringLiteral("Find Return Files"));

    for (int i = 0; i < 2; ++i)
        QVERIFY(window()->addReturnWindow(new ReturnWindowBase) > 0);
    window()->findChild<QAction *>(QStringLiteral("actionFind_Return_Files"))->trigger();
    QCOMPARE(CMessageHook::lastText(), QStringLiteral("Please close a return file to proceed!"));
    QVERIFY(!QApplication::activeModalWidget());
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    int r = 0;
    {
        TestFindFiles t;
        r = QTest::qExec(&t, argc, argv);
    }
    delete MainWindow::existingInstance();
    delete app;
    return r;
}
#include "tst_findfiles.moc"
