#include <QtTest>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include "CSqliteDBManager.h"

namespace {
const char *const kTables[] = {"tb_config", "tb_taxpayers", "tb_retfile", "tb_taxdata", "tb_taxnoa", "tb_history"};

const char kExpectedSchema[] =
    "CREATE TABLE tb_config (id integer primary key autoincrement, name text, value text);\n"
    "CREATE TABLE sqlite_sequence(name,seq);\n"
    "CREATE INDEX idx_tb_config_name on tb_config (name);\n"
    "CREATE TABLE tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80));\n"
    "CREATE INDEX idx_tb_taxpayer_sin on tb_taxpayers (sin);\n"
    "CREATE TABLE tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime);\n"
    "CREATE INDEX idx_tb_retfile_filepath on tb_retfile (filepath);\n"
    "CREATE INDEX idx_tb_retfile_names on tb_retfile (name1, name2);\n"
    "CREATE INDEX idx_tb_retfile_uid on tb_retfile (uid1, uid2);\n"
    "CREATE TABLE tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer);\n"
    "CREATE INDEX idx_tb_taxdata_uid on tb_taxdata (uid);\n"
    "CREATE TABLE tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer);\n"
    "CREATE INDEX idx_tb_taxnoa_uid on tb_taxnoa (uid);\n"
    "CREATE TABLE tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL);\n"
    "CREATE INDEX idx_tb_history_uid on tb_history (uid);\n";

// A connection of the test's own to the same file.
class RawDb
{
public:
    explicit RawDb(const QString &file, const QString &name = QStringLiteral("raw"))
        : m_name(name)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_db.setDatabaseName(file);
        m_db.open();
    }
    ~RawDb()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery q(m_db);
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }
    int count(const char *table)
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) || !q.next())
            return -1;
        return q.value(0).toInt();
    }
    QString schema()
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("select sql from sqlite_master where sql is not null order by rowid"));
        QString s;
        while (q.next())
            s += q.value(0).toString() + ";\n";
        return s;
    }
    QSqlDatabase m_db;

private:
    QString m_name;
};

QString dbFile(const QString &folder)
{
    return folder + QStringLiteral("/mydata2024n.db");
}

int openIn(CSqliteDBManager &m, const QString &folder)
{
    CString path = folder;
    bool unused = false;
    return m.openDBFile(path, unused);
}

void fillEveryTable(RawDb &raw)
{
    raw.exec("insert into tb_config (name, value) values ('FontSize', '14')");
    raw.exec("insert into tb_taxpayers (name, sin) values ('Ann', '046454286')");
    raw.exec("insert into tb_retfile (name1, name2, filepath, open_time) values ('Ann', '', '/x/a.r24', '2025-01-01 10:00:00')");
    raw.exec("insert into tb_taxdata (uid, data1, taxyear) values (1, '<xml/>', 2024)");
    raw.exec("insert into tb_taxnoa (uid, data1, taxyear) values (1, '<noa/>', 2024)");
    raw.exec("insert into tb_history (uid, eventid, msg) values (0, 1001, 'abc')");
}
}

class TestDatabase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshDatabaseSchema();
    void reopeningKeepsEveryRow();
    void missingTableRules_data();
    void missingTableRules();
    void lockedDatabaseDropsNothing();
    void unreadableFileIsAnErrorNotAFreshStart();
    void folderThatCannotHoldTheFile();
    void settingsRows();
    void keptSettingsRead();
    void settingsSnapshotReadsAsQueries();
    void recentReturns();
    void pruningMapsWindowsPaths();

private:
    QTemporaryDir m_tmp;
};

void TestDatabase::freshDatabaseSchema()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    CString path = dir.path();
    bool unused = false;
    QCOMPARE(m.openDBFile(path, unused), 0);
    QVERIFY(m.isOpened());
    QCOMPARE(QString(path), QDir::toNativeSeparators(dbFile(dir.path())));
    CString name;
    CSqliteDBManager::getDBFilename(name);
    QCOMPARE(name, CString("mydata2024n.db"));
    RawDb raw(dbFile(dir.path()));
    QCOMPARE(raw.schema(), QString::fromLatin1(kExpectedSchema));
    for (const char *t : kTables)
        QVERIFY(m.tableExists(t));
    QVERIFY(!m.tableExists("tb_nothing"));
}

void TestDatabase::reopeningKeepsEveryRow()
{
    QTemporaryDir dir;
    {
        CSqliteDBManager m;
        QCOMPARE(openIn(m, dir.path()), 0);
        RawDb raw(dbFile(dir.path()));
        fillEveryTable(raw);
    }
    CSqliteDBManager again;
    QCOMPARE(openIn(again, dir.path()), 0);
    RawDb raw(dbFile(dir.path()));
    for (const char *t : kTables)
        QVERIFY2(raw.count(t) == 1, t);
    QCOMPARE(raw.schema(), QString::fromLatin1(kExpectedSchema));
}

void TestDatabase::missingTableRules_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QList<int>>("counts"); // in the order of kTables, after reopening
    // Only the missing table is made again (empty); every other keeps its row.
    QTest::newRow("no tb_config: downloads, register and recent returns kept") << "tb_config"
                                                                               << QList<int>{0, 1, 1, 1, 1, 1};
    QTest::newRow("no tb_taxpayers: recent returns kept") << "tb_taxpayers" << QList<int>{1, 0, 1, 1, 1, 1};
    QTest::newRow("no tb_retfile: only it is made") << "tb_retfile" << QList<int>{1, 1, 0, 1, 1, 1};
    QTest::newRow("no tb_taxdata: notices kept") << "tb_taxdata" << QList<int>{1, 1, 1, 0, 1, 1};
    QTest::newRow("no tb_history: only it is made") << "tb_history" << QList<int>{1, 1, 1, 1, 1, 0};
}

void TestDatabase::missingTableRules()
{
    QFETCH(QString, dropped);
    QFETCH(QList<int>, counts);
    QTemporaryDir dir;
    {
        CSqliteDBManager m;
        QCOMPARE(openIn(m, dir.path()), 0);
        RawDb raw(dbFile(dir.path()));
        fillEveryTable(raw);
        QVERIFY(raw.exec("drop table " + dropped));
    }
    CSqliteDBManager again;
    QCOMPARE(openIn(again, dir.path()), 0);
    RawDb raw(dbFile(dir.path()));
    for (int i = 0; i < 6; ++i)
        QVERIFY2(raw.count(kTables[i]) == counts.at(i), kTables[i]);
    // and the table made again is usable: a settings row goes in and comes back
    QCOMPARE(again.saveParameter("RetPath", CString("/r"), 0), 0);
    CString back;
    QVERIFY(again.readParameter("RetPath", back, 0) > 0);
    QCOMPARE(back, CString("/r"));
}

void TestDatabase::lockedDatabaseDropsNothing()
{
    QTemporaryDir dir;
    {
        CSqliteDBManager m;
        QCOMPARE(openIn(m, dir.path()), 0);
        RawDb raw(dbFile(dir.path()));
        fillEveryTable(raw);
    }
    {
        RawDb holder(dbFile(dir.path()), QStringLiteral("holder"));
        QVERIFY(holder.exec("begin exclusive"));
        CSqliteDBManager blocked;
        // told apart from a file that cannot be read: it is only in use
        QCOMPARE(openIn(blocked, dir.path()), int(CSqliteDBManager::kOpenInUse));
        QVERIFY(!blocked.isOpened());
        QVERIFY(blocked.lastErrorWasBusy());
        QVERIFY(holder.exec("rollback"));
    }
    RawDb raw(dbFile(dir.path()));
    for (const char *t : kTables)
        QVERIFY2(raw.count(t) == 1, t);
}

void TestDatabase::unreadableFileIsAnErrorNotAFreshStart()
{
    QTemporaryDir dir;
    const QByteArray junk = QByteArray("not a database at all ").repeated(200);
    {
        QFile f(dbFile(dir.path()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 99);
    QVERIFY(!m.isOpened());
    QFile f(dbFile(dir.path()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), junk);
}

void TestDatabase::folderThatCannotHoldTheFile()
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("._sys");
    QFile f(notAFolder);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    CSqliteDBManager m;
    QCOMPARE(openIn(m, notAFolder), 103);
    QVERIFY(!m.isOpened());
}

void TestDatabase::settingsRows()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    // a second manager on another file works beside the first
    CSqliteDBManager other;
    QTemporaryDir dir2;
    QCOMPARE(openIn(other, dir2.path()), 0);
    QCOMPARE(other.saveParameter("FontSize", CString("9"), 0), 0);

    RawDb raw(dbFile(dir.path()));
    raw.exec("insert into tb_config (name, value) values ('FontSize', '10')");
    raw.exec("insert into tb_config (name, value) values ('FontSize', '11')");
    raw.exec("insert into tb_config (name, value) values ('FontSize', ' 12 ')");
    CString v;
    QCOMPARE(m.readParameter("FontSize", v, 0), 3);
    QCOMPARE(v, CString("12"));

    // saving updates the newest row of the name, as given
    QCOMPARE(m.saveParameter("FontSize", CString(" 13 "), 0), 1);
    QCOMPARE(raw.count("tb_config"), 3);
    QSqlQuery q(raw.m_db);
    QVERIFY(q.exec("select value from tb_config where id=3") && q.next());
    QCOMPARE(q.value(0).toString(), QString(" 13 "));
    q.finish();

    // unknown names leave the target alone
    CString keep("keep");
    int ikeep = 5;
    bool bkeep = true;
    QCOMPARE(m.readParameter("Nothing", keep, 0), 0);
    QCOMPARE(m.readParameter("Nothing", ikeep), 0);
    QCOMPARE(m.readParameter("Nothing", bkeep), 0);
    QCOMPARE(keep, CString("keep"));
    QCOMPARE(ikeep, 5);
    QVERIFY(bkeep);

    // numbers are read through a double and cut toward zero
    QCOMPARE(m.saveParameter("Ratio", CString("12.9"), 0), 0);
    int i = 0;
    QVERIFY(m.readParameter("Ratio", i) > 0);
    QCOMPARE(i, 12);
    QCOMPARE(m.saveParameter("Neg", CString("-3.7"), 0), 0);
    QVERIFY(m.readParameter("Neg", i) > 0);
    QCOMPARE(i, -3);
    QCOMPARE(m.saveParameter("Flag", true), 0);
    bool b = false;
    QVERIFY(m.readParameter("Flag", b) > 0);
    QVERIFY(b);
    QCOMPARE(m.saveParameter("Flag", false), 1);
    QVERIFY(m.readParameter("Flag", b) > 0);
    QVERIFY(!b);
    QCOMPARE(m.saveParameter("Count", 42), 0);
    QVERIFY(m.readParameter("Count", i) > 0);
    QCOMPARE(i, 42);

    // a new folder path is stored trimmed; quotes are only text
    QCOMPARE(m.saveParameter("RetPath", CString("  /home/a b/data  "), 1), 0);
    QVERIFY(q.exec("select value from tb_config where name='RetPath'") && q.next());
    QCOMPARE(q.value(0).toString(), QString("/home/a b/data"));
    q.finish();
    const CString quoted("O'Brien'); drop table tb_config; --");
    QCOMPARE(m.saveParameter("BusinessName", quoted, 0), 0);
    QVERIFY(m.readParameter("BusinessName", v, 0) > 0);
    QCOMPARE(v, quoted);
    QVERIFY(m.tableExists("tb_config"));

    CString o;
    QVERIFY(other.readParameter("FontSize", o, 0) > 0);
    QCOMPARE(o, CString("9"));
}

// The settings read keeps its statement between calls: it must hold no lock
// on the file after a read, and must follow the connection when that is
// closed and opened again or moved to another file.
void TestDatabase::keptSettingsRead()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    QCOMPARE(m.saveParameter("FontSize", CString("10"), 0), 0);
    QCOMPARE(m.saveParameter("LeftX", CString("40"), 0), 0);
    CString v;
    QCOMPARE(m.readParameter("FontSize", v, 0), 1);

    // another program can take the file for itself right after a read
    {
        RawDb writer(dbFile(dir.path()), QStringLiteral("writer"));
        QVERIFY(writer.exec("begin exclusive"));
        QVERIFY(writer.exec("update tb_config set value='11' where name='FontSize'"));
        QVERIFY(writer.exec("commit"));
    }
    QCOMPARE(m.readParameter("FontSize", v, 0), 1);
    QCOMPARE(v, CString("11"));

    // closed and opened again by its user: still read
    m.db().close();
    QCOMPARE(m.readParameter("FontSize", v, 0), -100);
    QVERIFY(m.db().open());
    QCOMPARE(m.readParameter("LeftX", v, 0), 2);
    QCOMPARE(v, CString("40"));

    // opened on another file: read from that one
    QTemporaryDir dir2;
    QCOMPARE(openIn(m, dir2.path()), 0);
    v = "keep";
    QCOMPARE(m.readParameter("FontSize", v, 0), 0);
    QCOMPARE(v, CString("keep"));
}

// Reading from a snapshot of the settings table gives every read the same
// answer as its own query; a save ends the snapshot.
void TestDatabase::settingsSnapshotReadsAsQueries()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    {
        RawDb raw(dbFile(dir.path()));
        for (const char *sql : {"insert into tb_config (name, value) values ('FontSize', '10')",
                                "insert into tb_config (name, value) values ('FontSize', ' 12 ')",
                                "insert into tb_config (name, value) values ('RetPath', ' /home/a b/data ')",
                                "insert into tb_config (name, value) values ('Ratio', '-3.7')",
                                "insert into tb_config (name, value) values ('Flag', '1')",
                                "insert into tb_config (name, value) values ('Empty', NULL)",
                                "insert into tb_config (name, value) values (NULL, 'orphan')",
                                "insert into tb_config (name, value) values ('fontsize', '99')"})
            QVERIFY(raw.exec(sql));
    }
    struct Read
    {
        int text, asInt, asBool;
        CString value;
        int i;
        bool b;
    };
    auto readAll = [&m](const char *name, int kind) {
        Read r{0, 0, 0, CString("keep"), -5, true};
        r.text = m.readParameter(name, r.value, kind);
        r.asInt = m.readParameter(name, r.i);
        r.asBool = m.readParameter(name, r.b);
        return r;
    };
    const char *names[] = {"FontSize", "fontsize", "RetPath", "Ratio", "Flag", "Empty", "Nothing", ""};
    for (const char *name : names)
        for (int kind : {0, 1}) {
            const Read queried = readAll(name, kind);
            m.beginSettingsSnapshot();
            const Read snap = readAll(name, kind);
            m.endSettingsSnapshot();
            QVERIFY2(snap.text == queried.text && snap.asInt == queried.asInt && snap.asBool == queried.asBool
                         && snap.value == queried.value && snap.i == queried.i && snap.b == queried.b,
                     name);
        }
    CString v;
    QCOMPARE(m.readParameter("FontSize", v, 0), 2);
    QCOMPARE(v, CString("12"));

    // a save while the snapshot is held is read back at once
    m.beginSettingsSnapshot();
    QCOMPARE(m.saveParameter("FontSize", CString("14"), 0), 1);
    QCOMPARE(m.readParameter("FontSize", v, 0), 2);
    QCOMPARE(v, CString("14"));
    QCOMPARE(m.saveParameter("LeftX", CString("40"), 0), 0);
    QVERIFY(m.readParameter("LeftX", v, 0) > 0);
    QCOMPARE(v, CString("40"));

    // a table that cannot be read gives no snapshot: the reads fail as before
    m.db().close();
    m.beginSettingsSnapshot();
    QCOMPARE(m.readParameter("FontSize", v, 0), -100);
    m.endSettingsSnapshot();
}

void TestDatabase::recentReturns()
{
    QTemporaryDir dir;
    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    const int id = m.updateOrInsertHistoryItem("Ann", "", "/r/a.r24");
    QVERIFY(id > 0);
    QCOMPARE(m.updateOrInsertHistoryItem("Ann Lee", "Bo Lee", "/r/a.r24"), id);
    RawDb raw(dbFile(dir.path()));
    QCOMPARE(raw.count("tb_retfile"), 1);
    QSqlQuery q(raw.m_db);
    QVERIFY(q.exec("select name1, name2, open_time from tb_retfile") && q.next());
    QCOMPARE(q.value(0).toString(), QString("Ann Lee"));
    QCOMPARE(q.value(1).toString(), QString("Bo Lee"));
    QVERIFY(!q.value(2).toString().isEmpty());
    q.finish();

    // three rows of one path: only the newest stays after the next save
    raw.exec("insert into tb_retfile (name1, filepath, open_time) values ('old', '/r/b.r24', '2024-01-01 00:00:00')");
    raw.exec("insert into tb_retfile (name1, filepath, open_time) values ('newest', '/r/b.r24', '2024-03-01 00:00:00')");
    raw.exec("insert into tb_retfile (name1, filepath, open_time) values ('middle', '/r/b.r24', '2024-02-01 00:00:00')");
    QVERIFY(q.exec("select id from tb_retfile where name1='newest'") && q.next());
    const int newest = q.value(0).toInt();
    q.finish();
    QCOMPARE(m.updateOrInsertHistoryItem("B", "", "/r/b.r24"), newest);
    QVERIFY(q.exec("select count(*) from tb_retfile where filepath='/r/b.r24'") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    q.finish();

    _OneHistoryLogEntryStruct e{};
    QVERIFY(m.loadHistoryItemByIDFromDB(newest, e));
    QCOMPARE(QByteArray(e.filepath), QByteArray("/r/b.r24"));
    QCOMPARE(QByteArray(e.name1), QByteArray("B"));

    QCOMPARE(m.removeReturnFileItem("/r/a.r24"), 0);
    QCOMPARE(m.removeHistoryItemByIDFromDB(newest), 1);
    QCOMPARE(raw.count("tb_retfile"), 0);
}

void TestDatabase::pruningMapsWindowsPaths()
{
    const QString home = QDir::homePath();
    QVERIFY(QDir().mkpath(home + "/Documents/Tax"));
    QFile kept(home + "/Documents/Tax/a.r24");
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QTemporaryDir dir;
    const QString here = dir.filePath("here.r24");
    QFile h(here);
    QVERIFY(h.open(QIODevice::WriteOnly));
    h.close();

    CString p("C:\\Users\\x\\Documents\\Tax\\a.r24");
    QVERIFY(CSqliteDBManager::covertToUnixPath(p));
    QCOMPARE(QString(p), home + "/Documents/Tax/a.r24");
    CString plain("/no/documents/here.r24");
    QVERIFY(!CSqliteDBManager::covertToUnixPath(plain));
    QCOMPARE(plain, CString("/no/documents/here.r24"));

    CSqliteDBManager m;
    QCOMPARE(openIn(m, dir.path()), 0);
    m.insertReturnFileItem("A", "", "C:\\Users\\x\\Documents\\Tax\\a.r24");
    m.insertReturnFileItem("H", "", here.toUtf8().constData());
    m.insertReturnFileItem("G", "", "C:\\Users\\x\\Documents\\Tax\\gone.r24");
    m.insertReturnFileItem("D", "", dir.path().toUtf8().constData()); // a folder, not a file
    QCOMPARE(m.removeNonExistHistoryItems(), 2);
    RawDb raw(dbFile(dir.path()));
    QSqlQuery q(raw.m_db);
    QVERIFY(q.exec("select name1, filepath from tb_retfile order by id"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("A"));
    QCOMPARE(q.value(1).toString(), QString("C:\\Users\\x\\Documents\\Tax\\a.r24")); // not rewritten
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("H"));
    QVERIFY(!q.next());
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
