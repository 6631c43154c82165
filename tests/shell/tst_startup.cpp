#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>
#include "RunGuard.h"
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

namespace {
const QString kTitle = QStringLiteral("Corvella 2024 for NetFile (Zarudaz)");

// One user's world for the application: HOME, temporary and runtime folders.
class World
{
public:
    World()
    {
        QDir(m_home.path()).mkpath("tmp");
        QDir(m_home.path()).mkpath("run");
        QFile::setPermissions(m_home.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // the guard's key files live in the temporary folder: share it with the children
        qputenv("TMPDIR", tmp().toUtf8());
        // The window's latest-version query goes to a closed local port, never outside.
        QDir().mkpath(appData() + "/run");
        QFile ini(appData() + "/run/gr_path.ini");
        if (ini.open(QIODevice::WriteOnly))
            ini.write(kIni);
    }
    static constexpr const char *kIni = "CorvellaWebServer=127.0.0.1:1\n";
    ~World()
    {
        // Killed instances leave their segment and lock semaphore behind; the
        // key files are in this world's temporary folder, so remove them here.
        const QDir t(tmp());
        for (const QString &f : t.entryList({"qipc_*"}, QDir::Files)) {
            const key_t key = ftok(QFile::encodeName(t.filePath(f)).constData(), 'Q');
            if (key == -1)
                continue;
            const int shm = shmget(key, 0, 0400);
            shmid_ds ds{};
            if (shm != -1 && shmctl(shm, IPC_STAT, &ds) == 0 && ds.shm_nattch == 0)
                shmctl(shm, IPC_RMID, nullptr);
            const int sem = semget(key, 1, 0400);
            if (sem != -1)
                semctl(sem, 0, IPC_RMID);
        }
        qunsetenv("TMPDIR");
    }
    QString home() const { return m_home.path(); }
    QString tmp() const { return m_home.filePath("tmp"); }
    QString appData() const { return m_home.filePath(".local/share/Corvella/Corvella2024"); }

    QProcessEnvironment env(bool display = true) const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
            e.remove(QString::fromLatin1(v));
        e.insert("HOME", home());
        e.insert("TMPDIR", tmp());
        e.insert("XDG_RUNTIME_DIR", m_home.filePath("run"));
        e.insert("CORVELLA_MESSAGES", "batch");
        if (display)
            e.insert("QT_QPA_PLATFORM", "offscreen");
        else
            e.remove("QT_QPA_PLATFORM");
        return e;
    }

    void start(QProcess &p, const QStringList &args = {}, bool display = true) const
    {
        p.setProcessEnvironment(env(display));
        p.setWorkingDirectory(home());
        p.start(QCoreApplication::applicationDirPath() + "/corvella", args);
    }

private:
    QTemporaryDir m_home;
};

bool waitUntilRunning(QProcess &p)
{
    RunGuard probe(kTitle);
    for (int i = 0; i < 200; ++i) {
        if (p.state() == QProcess::NotRunning)
            return false;
        if (probe.isAnotherRunning())
            return true;
        QTest::qWait(50);
    }
    return false;
}

void stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
}

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}
}

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondInstanceIsRefused();
    void killedInstanceDoesNotBlockLaterStarts();
    void refusedInstanceLeavesTheRunLog();
    void batchMode_data();
    void batchMode();
    void failedStartExitsWithMinusOne();
};

void TestStartup::secondInstanceIsRefused()
{
    World w;
    QProcess first;
    w.start(first, {"printresult"}); // one argument alone opens the window
    QVERIFY2(waitUntilRunning(first), first.readAllStandardError().constData());

    QProcess second;
    w.start(second);
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(kTitle + " is already running!"));
    QCOMPARE(first.state(), QProcess::Running);

    // with Allow2nd a second instance starts as usual
    QVERIFY(writeFile(w.appData() + "/run/gr_path.ini", QByteArray(World::kIni) + "Allow2nd=yes\n"));
    QProcess allowed;
    w.start(allowed);
    QVERIFY(allowed.waitForStarted());
    QVERIFY(!allowed.waitForFinished(1500));
    QVERIFY(!QString::fromUtf8(allowed.readAllStandardError()).contains("already running"));
    stop(allowed);
    stop(first);
}

void TestStartup::killedInstanceDoesNotBlockLaterStarts()
{
    World w;
    QProcess first;
    w.start(first);
    QVERIFY2(waitUntilRunning(first), first.readAllStandardError().constData());
    first.kill(); // no chance to clean up
    QVERIFY(first.waitForFinished(5000));
    QVERIFY(!QDir(w.tmp()).entryList({"qipc_sharedmemory_*"}, QDir::Files).isEmpty()); // left behind

    // no probing before the start: a probe could itself clear the leftover
    QProcess next;
    w.start(next);
    QVERIFY(next.waitForStarted());
    QVERIFY2(!next.waitForFinished(2500), next.readAllStandardError().constData());
    QVERIFY(!QString::fromUtf8(next.readAllStandardError()).contains("already running"));
    QVERIFY(waitUntilRunning(next));

    // and it holds the guard in turn
    QProcess another;
    w.start(another);
    QVERIFY(another.waitForFinished(20000));
    QCOMPARE(another.exitCode(), 0);
    QVERIFY(QString::fromUtf8(another.readAllStandardError()).contains(kTitle + " is already running!"));
    stop(next);
}

void TestStartup::refusedInstanceLeavesTheRunLog()
{
    World w;
    const QString log = w.appData() + "/run/log2024.txt";
    QProcess first;
    w.start(first);
    QVERIFY2(waitUntilRunning(first), first.readAllStandardError().constData());
    QTRY_VERIFY_WITH_TIMEOUT(readAll(log).contains("check 130"), 10000);
    QVERIFY(readAll(log).startsWith("Log file created\n"));
    // An entry only the running instance's log holds.
    {
        QFile f(log);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
        f.write("Log: entry of the running instance\n");
    }
    const QString before = readAll(log);

    QProcess second;
    w.start(second);
    QVERIFY(second.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains(kTitle + " is already running!"));
    QCOMPARE(readAll(log), before);
    stop(first);
}

void TestStartup::batchMode_data()
{
    QTest::addColumn<QStringList>("args"); // LIST stands for the list file's path
    QTest::addColumn<QByteArray>("list");  // empty: no list file
    QTest::addColumn<QString>("expected");
    const QString missing = QStringLiteral("cannot find return file");
    QTest::newRow("an empty line ends the list, the word in any case")
        << QStringList{"PRINTRESULT", "/data/", "LIST"} << QByteArray("a.r24\nb.r24\n\nc.r24\n")
        << QString("a.r24\n" + missing + "\n\nb.r24\n" + missing + "\n\n");
    QTest::newRow("a last line without a line feed")
        << QStringList{"printresult", "/data/", "LIST"} << QByteArray("a.r24\nz.r24")
        << QString("a.r24\n" + missing + "\n\nz.r24\n" + missing + "\n\n");
    QTest::newRow("no list argument") << QStringList{"printresult", "/data/"} << QByteArray()
                                      << QString("====> no input file\n");
    QTest::newRow("a list that cannot be opened") << QStringList{"PrintResult", "/data/", "/no/such/list.txt"}
                                                  << QByteArray() << QString("====> cannot open input file\n");
}

void TestStartup::batchMode()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, list);
    QFETCH(QString, expected);
    World w;
    const QString listPath = w.home() + "/list.txt";
    if (!list.isEmpty())
        QVERIFY(writeFile(listPath, list));
    args.replaceInStrings(QRegularExpression("^LIST$"), listPath);
    QProcess p;
    w.start(p, args, false); // no display at all
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(readAll(w.home() + "/taxresult.txt"), expected);
    // the batch saves no window settings
    QVERIFY(QFileInfo::exists(w.appData() + "/._sys/mydata2024n.db"));
    QVERIFY(!readAll(w.appData() + "/._sys/mydata2024n.db").contains("LeftPaneSize"));
}

void TestStartup::failedStartExitsWithMinusOne()
{
    World w;
    QVERIFY(writeFile(w.appData() + "/._sys", "a file where the system folder belongs"));
    QProcess p;
    w.start(p);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 255);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("Program cannot read/write config file"));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
