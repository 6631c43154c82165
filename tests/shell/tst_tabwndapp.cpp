#include <QMessageBox>
#include <QtTest>
#include "QWebClient.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWidget>
#include "CBasicEvent.h"
#include "CClock.h"
#include "CMessageHook.h"
#include "TabWndApp.h"
#include <sys/stat.h>

namespace {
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

int countRows(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

const QDateTime kFixed(QDate(2025, 3, 3), QTime(9, 5, 7));
}

class TestTabWndApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void startWritesRunLogFoldersAndFirstRunEvent();
    void laterStartKeepsRowsAndAddsNoFirstRunEvent();
    void configurationFileOfTheRunFolder();
    void logFilesAndPaths();
    void messageHelpers_data();
    void messageHelpers();
    void extraConnectionReachesTheSameFile();
    void folderCopy();
    void shutDownStoresLayoutAndFolders();
    void filesAndFoldersAreOwnerOnly();
    void databaseInUseIsSaidSo();
    void runLogThatCannotBeWritten();
    void databaseThatCannotBeOpened();

private:
    TabWndApp *app() { return TabWndApp::getMainApp(); }
    QString appData() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }
};

void TestTabWndApp::initTestCase()
{
    QVERIFY(app());
    QCOMPARE(int(TabWndApp::s_appPurpose), 2);
    QCOMPARE(int(AppServices::s_appPurpose), 2);
    QCOMPARE(AppServices::config(), &app()->getConfig());
    QVERIFY(appData().startsWith(QDir::homePath()));
    CMessageHook::setMode(CMessageHook::Scripted);
}

void TestTabWndApp::cleanup()
{
    CClock::release();
    CMessageHook::clearScript();
    CMessageHook::clearShown();
}

void TestTabWndApp::startWritesRunLogFoldersAndFirstRunEvent()
{
    QVERIFY(QDir().mkpath(appData() + "/run"));
    QVERIFY(writeFile(appData() + "/run/log2024.txt", "Log file created\nLog: entries of the previous run\n"));
    CClock::setFixed(kFixed);
    QCOMPARE(app()->initApp(), 0);

    const QString home = QDir::homePath();
    const QString doc = home + "/Documents/corvella_special/2024";
    const QString sys = appData() + "/._sys";
    const QString t = "Log: 2025-03-03 09:05:07 ";
    const QString expected = "Log file created\n" + t + "Only one instance of corvella can run\n" + t + "check 70\n" + t
        + "check 80\n" + t + "Doc path : " + doc + "\nAppLocal Version path: " + appData() + " \ndb path : " + sys
        + "\n" + t + "check 90\n" + t + "check 120\n" + t + "check 130\n";
    QCOMPARE(app()->getRunLogPath(), CString(appData() + "/run/log2024.txt"));
    QCOMPARE(readAll(app()->getRunLogPath()), expected);

    QCOMPARE(app()->getDocFolder(), CString(doc));
    QVERIFY(QFileInfo(sys).isDir());
    QVERIFY(QFileInfo(doc).isDir());
    QVERIFY(QFileInfo(doc + "/data").isDir()); // RetPath
    QCOMPARE(app()->getDBPath(), CString(sys + "/mydata2024n.db"));
    QVERIFY(app()->getDBManager().isOpened());
    QCOMPARE(TabWndApp::s_appTitle, QString("Corvella 2024 for NetFile"));

    std::list<_STRUCT_EVENT_MSG_> ev;
    QCOMPARE(CBasicEvent::findByEventID(app()->getDB(), 1001, ev), 1);
    QCOMPARE(ev.front().uid, 0);
    QCOMPARE(CBasicEvent::decodeMessage(ev.front().msg.toLatin1()), QByteArray::number(kFixed.toSecsSinceEpoch()));
    QCOMPARE(countRows(app()->getDB(), "select count(*) from tb_history where eventid=1001 and event_time is not null"), 1);

    // a new database: the window fills the primary screen at 20, 60
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QRect r;
    app()->getStartRectPos(r);
    QCOMPARE(r, QRect(QPoint(20, 60), screen));
    QVERIFY(CMessageHook::shown().isEmpty());
}

void TestTabWndApp::laterStartKeepsRowsAndAddsNoFirstRunEvent()
{
    QSqlDatabase &db = app()->getDB();
    const QString kept = QDir::homePath() + "/kept.r24";
    QVERIFY(writeFile(kept, "x"));
    CSqliteDBManager &m = app()->getDBManager();
    QVERIFY(m.updateOrInsertHistoryItem("Ann", "", CString(kept)) > 0);
    QVERIFY(m.insertReturnFileItem("Gone", "", "/nowhere/gone.r24") > 0);
    QSqlQuery q(db);
    QVERIFY(q.exec("insert into tb_taxdata (uid, data1, taxyear) values (1, '<x/>', 2024)"));
    QVERIFY(q.exec("insert into tb_taxnoa (uid, data1, taxyear) values (1, '<n/>', 2024)"));
    QVERIFY(q.exec("insert into tb_taxpayers (name, sin) values ('Ann', '046454286')"));
    QVERIFY(m.saveParameter("FontSize", CString("15"), 0) >= 0);

    QCOMPARE(app()->initApp(), 0);
    QSqlDatabase &db2 = app()->getDB();
    QCOMPARE(countRows(db2, "select count(*) from tb_history where eventid=1001"), 1);
    QCOMPARE(countRows(db2, "select count(*) from tb_retfile"), 1); // the missing file's row is pruned
    QCOMPARE(countRows(db2, "select count(*) from tb_taxdata"), 1);
    QCOMPARE(countRows(db2, "select count(*) from tb_taxnoa"), 1);
    QCOMPARE(countRows(db2, "select count(*) from tb_taxpayers"), 1);
    QCOMPARE(app()->getConfig().FontSize, CString("15"));
}

void TestTabWndApp::configurationFileOfTheRunFolder()
{
    const QString ini = appData() + "/run/gr_path.ini";
    QVERIFY(writeFile(ini, "MODEDEBUG=yes\nLeftPaneSize=300\nNETFILESERVER=127.0.0.1\nMaxReplyBytes=1048576\n"));
    CT1AppConfig &c = app()->getConfig();
    // what the earlier starts of this process filled in, empty as in a new process
    c.EOLSERVER.clear();
    c.TDDWEBSERVICE_URLPATH_NOA_2.clear();
    QCOMPARE(app()->initApp(), 0);
    QVERIFY(c.MODEDEBUG);
    QCOMPARE(c.NETFILESERVER, CString("127.0.0.1"));
    QCOMPARE(QWebClient::defaultMaxReplyBytes(), qint64(1048576)); // the web replies' limit
    QCOMPARE(c.EOLSERVER, CString(CT1AppConfig::craFilingHost(true)));
    QCOMPARE(c.TDDWEBSERVICE_URLPATH_NOA_2, CString("/CertTestNOAService"));
    QCOMPARE(TabWndApp::s_appTitle, QString("Corvella 2024 for NetFile - Testing"));
    CString p;
    app()->getFilingLogFilePath(p, 1);
    QCOMPARE(QString(p), appData() + "/run/netfileresult.ws");
    QVERIFY(QFile::remove(ini));
    c.MODEDEBUG = false;
    app()->getFilingLogFilePath(p, 1);
    QCOMPARE(QString(p), appData() + "/run/netfileresult.txt");
}

void TestTabWndApp::logFilesAndPaths()
{
    const QString run = appData() + "/run";
    CClock::setFixed(kFixed);
    const QString file = run + "/own.log";
    QFile::remove(file);
    TabWndApp::WriteLogFile(CString(file), "check 70");
    TabWndApp::WriteLogFile(CString(file), "two\nlines");
    QCOMPARE(readAll(file), QString("Log: 2025-03-03 09:05:07 check 70\nLog: 2025-03-03 09:05:07 two\nlines\n"));
    TabWndApp::WriteLogFile(CString(run + "/no/such/folder/x.log"), "dropped"); // silently

    CString p;
    app()->getFilingLogFilePath(p, 0);
    QCOMPARE(QString(p), run + "/netfilelog.txt");
    QFile::remove(p);
    app()->writeSuccFilingLog("Ann Lee", "Accepted", "12345", "first");
    app()->writeSuccFilingLog("Bo Lee", "Accepted", "67890", "second");
    const QString rec1 = "Time: 2025-03-03 09:05:07 \nName: Ann Lee\nResult: Accepted\nConfirmation: 12345\nMsg: first\n\n\n";
    const QString rec2 = "Time: 2025-03-03 09:05:07 \nName: Bo Lee\nResult: Accepted\nConfirmation: 67890\nMsg: second\n\n\n";
    QCOMPARE(readAll(p), rec1 + rec2);

    app()->getTDDLogFilePath(p, 0);
    QCOMPARE(QString(p), run + "/tddlog.txt");
    app()->getTDDLogFilePath(p, 1);
    QCOMPARE(QString(p), run + "/tddlog2.txt");
    app()->getTDDLogFilePath(p, 2);
    QCOMPARE(QString(p), run + "/findfiles.csv");
    app()->getTDDLogFilePath(p, 7);
    QCOMPARE(QString(p), run + "/");
    app()->getT1013LogFilePath(p, 0);
    QCOMPARE(QString(p), run + "/efile2log.txt");
    app()->getT1013LogFilePath(p, 3);
    QCOMPARE(QString(p), run + "/efile2result.txt");
}

void TestTabWndApp::messageHelpers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("expected");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("Ok") << int(QMessageBox::Ok) << true;
    QTest::newRow("No") << int(QMessageBox::No) << false;
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    QTest::newRow("closed") << int(QMessageBox::NoButton) << false;
}

void TestTabWndApp::messageHelpers()
{
    QFETCH(int, button);
    QFETCH(bool, expected);
    CMessageHook::pushAnswer(button);
    QCOMPARE(TabWndApp::gAppQuestion("Proceed?"), expected);
    QVERIFY(TabWndApp::gAppInformation("Done."));
    CMessageHook::pushAnswer(button);
    QCOMPARE(int(TabWndApp::gAppQuestionReturnBtn("Save?", nullptr, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)),
             button);
    const auto shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0].kind, CMessageHook::Question);
    QCOMPARE(shown[0].text, QString("Proceed?"));
    QCOMPARE(shown[0].title, TabWndApp::s_appTitle);
    QCOMPARE(shown[1].kind, CMessageHook::Information);
    QCOMPARE(shown[1].text, QString("Done."));
    QCOMPARE(shown[2].text, QString("Save?"));
}

void TestTabWndApp::extraConnectionReachesTheSameFile()
{
    QVERIFY(app()->getDBManager().saveParameter("ExtraProbe", CString("seen"), 0) >= 0);
    {
        QSqlDatabase extra = QSqlDatabase::addDatabase("QSQLITE", "worker");
        QVERIFY(app()->openExtraDBHandle(extra));
        QSqlQuery q(extra);
        QVERIFY(q.exec("select value from tb_config where name='ExtraProbe'") && q.next());
        QCOMPARE(q.value(0).toString(), QString("seen"));
        q.finish();
        app()->closeExtraDBHandle(extra);
        QVERIFY(!extra.isOpen());
    }
    QSqlDatabase::removeDatabase("worker");
    QVERIFY(app()->getDB().isOpen());
}

void TestTabWndApp::folderCopy()
{
    QTemporaryDir dir;
    const QString src = dir.filePath("src");
    QVERIFY(writeFile(src + "/a.txt", "A"));
    QVERIFY(QDir().mkpath(src + "/sub/deeper"));
    QVERIFY(writeFile(src + "/sub/deeper/b.txt", "B"));
    const QString dst = dir.filePath("dst");
    QVERIFY(copyPath(src, dst, false));
    QCOMPARE(readAll(dst + "/a.txt"), QString("A"));
    QCOMPARE(readAll(dst + "/sub/deeper/b.txt"), QString("B"));

    QVERIFY(writeFile(dst + "/a.txt", "changed"));
    QVERIFY(writeFile(dst + "/extra.txt", "x"));
    QVERIFY(!copyPath(src, dst, false)); // an existing destination stays as it is
    QCOMPARE(readAll(dst + "/a.txt"), QString("changed"));
    QVERIFY(copyPath(src, dst, true)); // replaced as a whole
    QCOMPARE(readAll(dst + "/a.txt"), QString("A"));
    QVERIFY(!QFile::exists(dst + "/extra.txt"));
    QVERIFY(!copyPath(dir.filePath("none"), dir.filePath("dst2"), true));
    QVERIFY(!QFile::exists(dir.filePath("dst2")));
}

void TestTabWndApp::shutDownStoresLayoutAndFolders()
{
    QWidget window;
    window.setGeometry(40, 70, 900, 650);
    app()->setMainWidget(&window);
    QCOMPARE(TabWndApp::getMainWidget(), &window);
    app()->LastOpenPath = "  /home/me/returns  ";
    app()->LastImportPath = "/home/me/last year";
    CT1AppConfig &c = app()->getConfig();
    c.BKColor = "#112233";
    c.FontSize = "16";
    c.LeftPaneSize = "280";
    const QString file = app()->getDBPath();
    QCOMPARE(app()->ExitInstance(), 0);
    QVERIFY(!app()->getDBManager().isOpened());
    app()->setMainWidget(nullptr);

    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "check");
        raw.setDatabaseName(file);
        QVERIFY(raw.open());
        auto value = [&raw](const char *name) {
            QSqlQuery q(raw);
            q.prepare("select value from tb_config where name=:n order by id desc");
            q.bindValue(":n", QString::fromLatin1(name));
            return q.exec() && q.next() ? q.value(0).toString() : QString("<none>");
        };
        QCOMPARE(value("LastOpenPath"), QString("/home/me/returns"));
        QCOMPARE(value("LastImportPath"), QString("/home/me/last year"));
        QCOMPARE(value("LeftPaneSize"), QString("280"));
        QCOMPARE(value("LeftX"), QString("40"));
        QCOMPARE(value("LeftY"), QString("70"));
        QCOMPARE(value("Width"), QString("900"));
        QCOMPARE(value("Height"), QString("650"));
        QCOMPARE(value("BKColor"), QString("#112233"));
        QCOMPARE(value("FontSize"), QString("16"));
        raw.close();
    }
    QSqlDatabase::removeDatabase("check");
}

void TestTabWndApp::runLogThatCannotBeWritten()
{
    const QString log = appData() + "/run/log2024.txt";
    QVERIFY(QFile::remove(log));
    QVERIFY(QDir().mkpath(log)); // a folder in its place
    QCOMPARE(app()->initApp(), 0); // the start goes on
    const auto shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("File folder is read only, please adjust security settings to allow program "
                                    "write access!"));
    QVERIFY(app()->getDBManager().isOpened());
    QVERIFY(QDir(log).removeRecursively());
}

void TestTabWndApp::filesAndFoldersAreOwnerOnly()
{
    // made afresh under a umask that takes nothing away
    QVERIFY(QDir(appData()).removeRecursively());
    const mode_t oldMask = umask(0);
    const int started = app()->initApp();
    const QString own = appData() + "/run/own.log";
    TabWndApp::WriteLogFile(CString(own), "entry");
    app()->writeSuccFilingLog("Ann Lee", "Accepted", "12345", "first");
    CString filing;
    app()->getFilingLogFilePath(filing, 0);
    umask(oldMask);
    QCOMPARE(started, 0);

    auto mode = [](const QString &path) {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    const QString sys = appData() + "/._sys";
    QCOMPARE(mode(sys), 0700); // the database's and the key file's folder
    QCOMPARE(mode(appData() + "/run"), 0700);
    QCOMPARE(mode(sys + "/mydata2024n.db"), 0600);
    QCOMPARE(mode(app()->getRunLogPath()), 0600);
    QCOMPARE(mode(own), 0600);
    QCOMPARE(mode(filing), 0600);

    // a database of an earlier version, readable by all, is narrowed on opening
    QVERIFY(QFile::setPermissions(sys + "/mydata2024n.db", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                             | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QCOMPARE(mode(sys + "/mydata2024n.db"), 0644);
    QCOMPARE(app()->initApp(), 0);
    QCOMPARE(mode(sys + "/mydata2024n.db"), 0600);
}

void TestTabWndApp::databaseInUseIsSaidSo()
{
    QCOMPARE(app()->initApp(), 0);
    const QString dbFile = appData() + "/._sys/mydata2024n.db";
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(dbFile);
        QVERIFY(holder.open());
        QSqlQuery q(holder);
        QVERIFY(q.exec(QStringLiteral("begin exclusive")));
        CMessageHook::clearShown();
        // SQLite waits its busy time-out (5 s) before it gives up
        QCOMPARE(app()->initApp(), 101);
        QVERIFY(q.exec(QStringLiteral("rollback")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    const auto shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Error"));
    QCOMPARE(shown[0].text, QString("The config file %1 is in use by another program. Please close that program "
                                    "and start again.")
                                .arg(dbFile));
    QCOMPARE(app()->initApp(), 0); // free again: it starts
}

void TestTabWndApp::databaseThatCannotBeOpened()
{
    // a plain file where the system folder belongs
    const QString sys = appData() + "/._sys";
    QVERIFY(QDir(sys).removeRecursively());
    QVERIFY(writeFile(sys, "in the way"));
    QCOMPARE(app()->initApp(), 101);
    const auto shown = CMessageHook::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QString("Error"));
    QCOMPARE(shown[0].text, QString("Program cannot read/write config file %1.").arg(sys + "/mydata2024n.db"));
    QCOMPARE(readAll(sys), QString("in the way"));
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    TestTabWndApp t;
    const int r = QTest::qExec(&t, argc, argv);
    delete app;
    return r;
}
#include "tst_tabwndapp.moc"
