// The batch mode's list file: which lines it reads, how a line becomes a
// path, and that special files (FIFOs, devices) neither block nor loop.
#include <QtTest>
#include <QProcess>
#include <QTemporaryDir>
#include "CMessageHook.h"
#include "TabWndApp.h"
#include "support/ReturnBuilder.h"
#include <sys/stat.h>

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QByteArray missingEntry(const QByteArray &line)
{
    return line + "\ncannot find return file\n\n";
}
}

class TestBatchList : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void listRules_data();
    void listRules();
    void folderAndLineJoinWithoutSeparator();
    void specialFilesDoNotBlock_data();
    void specialFilesDoNotBlock();

private:
    // Runs the batch in this process, in the temporary folder; the report.
    QByteArray runBatch(const QString &folder, const QByteArray &list);

    QTemporaryDir m_dir;
    QString m_savedCwd;
};

void TestBatchList::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_savedCwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    CMessageHook::setMode(CMessageHook::Batch);
    QString error;
    QCOMPARE(ReturnBuilder::writeFile("form 1\nslip 1\nset box14 52000\n", m_dir.filePath("dataa.r24"), &error), 0);
}

void TestBatchList::cleanupTestCase()
{
    QDir::setCurrent(m_savedCwd);
}

QByteArray TestBatchList::runBatch(const QString &folder, const QByteArray &list)
{
    const QString listPath = m_dir.filePath("list.txt");
    if (!writeFile(listPath, list))
        return "<list not written>";
    QFile::remove(m_dir.filePath("taxresult.txt"));
    TabWndApp::CmdlinePrintResult(folder, listPath);
    return readAll(m_dir.filePath("taxresult.txt"));
}

void TestBatchList::listRules_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("report");
    // The names do not exist under the folder /nowhere/, so every entry reads
    // "cannot find return file"; which entries appear is the point.
    QTest::newRow("a line of one character and its line feed ends the list")
        << QByteArray("a.r24\nx\nc.r24\n") << missingEntry("a.r24");
    QTest::newRow("an empty line ends the list") << QByteArray("a.r24\n\nc.r24\n") << missingEntry("a.r24");
    QTest::newRow("two characters and a line feed make 3: the list goes on")
        << QByteArray("a.r24\nxy\nc.r24\n") << missingEntry("a.r24") + missingEntry("xy") + missingEntry("c.r24");
    QTest::newRow("a last line of two characters without a line feed ends the list")
        << QByteArray("a.r24\nxy") << missingEntry("a.r24");
    QTest::newRow("a last line without a line feed is whole")
        << QByteArray("a.r24\nc.r24") << missingEntry("a.r24") + missingEntry("c.r24");
    // 127 bytes and more (line feed included) were once cut into pieces of 127.
    const QByteArray n127 = QByteArray(123, 'n') + ".r24\n";
    const QByteArray n300 = QByteArray(295, 'm') + ".r24";
    QTest::newRow("lines of 127 and 300 bytes are read whole")
        << QByteArray(n127 + n300 + "\nc.r24\n")
        << missingEntry(n127.left(127)) + missingEntry(n300) + missingEntry("c.r24");
    // A line longer than any path: the rest of it is read past, not taken
    // as further lines.
    const QByteArray huge(200 * 1024, 'h');
    QTest::newRow("a line longer than any path is one entry")
        << QByteArray(huge + "\nc.r24\n") << missingEntry(huge.left(64 * 1024)) + missingEntry("c.r24");
}

void TestBatchList::listRules()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, report);
    QCOMPARE(runBatch(QStringLiteral("/nowhere/"), list), report);
}

void TestBatchList::folderAndLineJoinWithoutSeparator()
{
    // <dir>/data + a.r24 is <dir>/dataa.r24, which holds a return; with a
    // separator at the end of the folder the name is <dir>/data/a.r24,
    // which does not exist.
    const QByteArray joined = runBatch(m_dir.filePath("data"), "a.r24\n");
    QVERIFY2(joined.startsWith("a.r24\n[Total Income]=52000.00 "), joined.constData());
    QCOMPARE(runBatch(m_dir.filePath("data") + "/", "a.r24\n"), missingEntry("a.r24"));
}

void TestBatchList::specialFilesDoNotBlock_data()
{
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QByteArray>("report");
    QTest::newRow("the list is a FIFO") << "fifo.txt" << QByteArray("====> cannot open input file\n");
    QTest::newRow("the list is /dev/zero") << "/dev/zero" << QByteArray("====> cannot open input file\n");
    QTest::newRow("the list is a folder") << "." << QByteArray("====> cannot open input file\n");
    QTest::newRow("a listed return is a FIFO")
        << "names.txt" << QByteArray("fifo.r24\nreturn file read error, read error 107\n\n");
}

// The real program, so that a blocking open shows as a time-out of the
// process and not as a test that never ends.
void TestBatchList::specialFilesDoNotBlock()
{
    QFETCH(QString, listName);
    QFETCH(QByteArray, report);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QCOMPARE(::mkfifo(QFile::encodeName(home.filePath("fifo.txt")).constData(), 0600), 0);
    QCOMPARE(::mkfifo(QFile::encodeName(home.filePath("fifo.r24")).constData(), 0600), 0);
    QVERIFY(writeFile(home.filePath("names.txt"), "fifo.r24\n"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(v));
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home.path());
    p.start(QCoreApplication::applicationDirPath() + "/corvella",
            {"printresult", home.path() + "/", listName.startsWith('/') ? listName : home.filePath(listName)});
    // A guard only: the batch ends at once; a blocking open never would.
    const bool finished = p.waitForFinished(30000);
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    QVERIFY2(finished, "the batch blocked on a special file");
    QCOMPARE(p.exitCode(), 0);
    QCOMPARE(readAll(home.filePath("taxresult.txt")), report);
}

QTEST_MAIN(TestBatchList)
#include "tst_batchlist.moc"
