#include <QtTest>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include "CMessageHook.h"
#include "CWebInfoUtil.h"
#include "LatestVersionQuery.h"
#include "MainWindow.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include <QMenu>
#include <QMenuBar>
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

namespace {
const QString kNewVersionText = QStringLiteral(
    "There is a new version of Corvella 2024. You can go to www.corvella.invalid to download/install it again.");
}

class TestVersionQuery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void replyCodeAndAnswer_data();
    void replyCodeAndAnswer();
    void newVersionMessage_data();
    void newVersionMessage();
    void noQueryInTestMode();
    void eachShowOfTheMainWindowAsks();
    void windowTakesInputWhileTheServerIsSilent();
    void answerAfterTheShowIsAnnounced();
    void silentServerEndsQuietly();
    void closingTheWindowCancelsTheQuery();

private:
    TabWndApp *app() { return TabWndApp::getMainApp(); }
    static TestTlsServer::Answer silent()
    {
        TestTlsServer::Answer a;
        a.silent = true;
        return a;
    }
    // Shows the main window and waits until the query's request reached the server.
    MainWindow *showAndWaitForRequest(int before);

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
};

void TestVersionQuery::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
    qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
    m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
    QVERIFY(m_server->startServer());
    CMessageHook::setMode(CMessageHook::Scripted);
    QCOMPARE(app()->initApp(), 0);
    // The query is made outside the program's test mode; the web client
    // still trusts the tests' CA.
    QWebClient::setTestMode(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestVersionQuery::init()
{
    app()->getConfig().MODEDEBUG = false;
    app()->getConfig().CorvellaWebServer = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
    m_server->setAnswer(404, "");
    CMessageHook::clearShown();
}

void TestVersionQuery::cleanupTestCase()
{
    delete MainWindow::existingInstance();
    m_server.reset();
}

void TestVersionQuery::replyCodeAndAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("answer");

    const QString untouched = QStringLiteral("<untouched>");
    QTest::newRow("200") << 200 << QByteArray("200 20250328") << 200 << "20250328";
    QTest::newRow("199, blanks and line feeds") << 200 << QByteArray("  199\n\t20260101\r\n") << 199 << "20260101";
    QTest::newRow("201, only the first token") << 200 << QByteArray("201 abc def") << 201 << "abc";
    QTest::newRow("200 without a token") << 200 << QByteArray("200") << 200 << "";
    QTest::newRow("198") << 200 << QByteArray("198 20990101") << 198 << untouched;
    QTest::newRow("202") << 200 << QByteArray("202 20990101") << 202 << untouched;
    QTest::newRow("404 in the body") << 200 << QByteArray("404 20990101") << 404 << untouched;
    QTest::newRow("negative") << 200 << QByteArray("-7 x") << -7 << untouched;
    QTest::newRow("no number") << 200 << QByteArray("latest 20990101") << -1 << untouched;
    QTest::newRow("empty") << 200 << QByteArray() << -1 << untouched;
    QTest::newRow("server error") << 500 << QByteArray("200 20990101") << -1 << untouched;
    QTest::newRow("long token cut") << 200 << "200 " + QByteArray(300, '9') << 200
                                    << QString(CWebInfoUtil::kMaxToken, QLatin1Char('9'));
}

void TestVersionQuery::replyCodeAndAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, answer);
    m_server->setAnswer(status, body);
    const int before = m_server->requestCount();

    CString got("<untouched>");
    QCOMPARE(CWebInfoUtil().getInfoByTwoKeyWords("QT1NonResi-2024", "latest", got), code);
    QCOMPARE(QString(got), answer);

    QCOMPARE(m_server->requestCount(), before + 1);
    const TestTlsServer::Request r = m_server->lastRequest();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.path, QByteArray("/phpproj/corvweb/info/corvellainfo.php"));
    QCOMPARE(r.body, QByteArray("kw1=QT1NonResi-2024&kw2=latest"));
    QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
}

void TestVersionQuery::newVersionMessage_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("shown");

    QTest::newRow("next day") << 200 << QByteArray("200 20250328") << true;
    QTest::newRow("199 later year") << 200 << QByteArray("199 20260101") << true;
    QTest::newRow("same stamp") << 200 << QByteArray("200 20250327") << false;
    QTest::newRow("earlier stamp") << 200 << QByteArray("201 20250326") << false;
    QTest::newRow("404 with a later stamp") << 200 << QByteArray("404 20990101") << false;
    QTest::newRow("empty reply") << 200 << QByteArray() << false;
    QTest::newRow("200 without a token") << 200 << QByteArray("200") << false;
    QTest::newRow("failed post") << 503 << QByteArray("200 20990101") << false;
}

void TestVersionQuery::newVersionMessage()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, shown);
    m_server->setAnswer(status, body);
    const int before = m_server->requestCount();

    QCOMPARE(app()->checkLatestVersion(), 0);

    QCOMPARE(m_server->requestCount(), before + 1);
    QCOMPARE(m_server->lastRequest().body, QByteArray("kw1=QT1NonResi-2024&kw2=latest"));
    const QList<CMessageHook::Shown> messages = CMessageHook::shown();
    if (shown) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].kind, CMessageHook::Information);
        QCOMPARE(messages[0].text, kNewVersionText);
    } else {
        QVERIFY(messages.isEmpty());
    }
}

void TestVersionQuery::noQueryInTestMode()
{
    app()->getConfig().MODEDEBUG = true;
    m_server->setAnswer(200, "200 20990101");
    const int before = m_server->requestCount();
    QCOMPARE(app()->checkLatestVersion(), 0);
    QVERIFY(!MainWindow::getInstance()->versionQuery()->start());
    QCOMPARE(MainWindow::getInstance()->versionQuery()->runningCount(), 0);
    QCOMPARE(m_server->requestCount(), before);
    QVERIFY(CMessageHook::shown().isEmpty());
}

MainWindow *TestVersionQuery::showAndWaitForRequest(int before)
{
    MainWindow *w = MainWindow::getInstance();
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    if (!QTest::qWaitFor([&] { return m_server->requestCount() == before + 1; }, 10000))
        return nullptr;
    return w;
}

void TestVersionQuery::eachShowOfTheMainWindowAsks()
{
    m_server->setAnswer(200, "200 20250101");
    const int before = m_server->requestCount();
    MainWindow *w = showAndWaitForRequest(before);
    QVERIFY(w);
    QTRY_COMPARE_WITH_TIMEOUT(w->versionQuery()->runningCount(), 0, 10000);
    w->hide();
    w->show();
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(), before + 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w->versionQuery()->runningCount(), 0, 10000);
    QCOMPARE(m_server->lastRequest().body, QByteArray("kw1=QT1NonResi-2024&kw2=latest"));
    QVERIFY(CMessageHook::shown().isEmpty());
    w->hide();
}

void TestVersionQuery::windowTakesInputWhileTheServerIsSilent()
{
    m_server->setAnswer(silent());
    const int before = m_server->requestCount();
    MainWindow::getInstance()->versionQuery()->setTimeoutMs(1500);
    MainWindow *w = showAndWaitForRequest(before);
    QVERIFY(w);
    QCOMPARE(w->versionQuery()->runningCount(), 1);

    // A click on the window's own menu bar is handled while the request waits.
    QAction *fileMenu = w->menuBar()->actions().value(0);
    QVERIFY(fileMenu && fileMenu->menu());
    QSignalSpy shownMenu(fileMenu->menu(), &QMenu::aboutToShow);
    QTest::mouseClick(w->menuBar(), Qt::LeftButton, {}, w->menuBar()->actionGeometry(fileMenu).center());
    QTRY_COMPARE_WITH_TIMEOUT(shownMenu.count(), 1, 5000);
    fileMenu->menu()->hide();
    QCOMPARE(w->versionQuery()->runningCount(), 1);

    QSignalSpy ended(w->versionQuery(), &LatestVersionQuery::finished);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.at(0).at(0).toInt(), -1);
    QVERIFY(CMessageHook::shown().isEmpty());
    w->versionQuery()->setTimeoutMs(LatestVersionQuery::kSilentServerTimeoutMs);
    w->hide();
}

void TestVersionQuery::answerAfterTheShowIsAnnounced()
{
    m_server->setAnswer(200, "200 20990101");
    const int before = m_server->requestCount();
    MainWindow *w = showAndWaitForRequest(before);
    QVERIFY(w);
    QTRY_COMPARE_WITH_TIMEOUT(CMessageHook::shown().size(), 1, 10000);
    QCOMPARE(CMessageHook::shown()[0].kind, CMessageHook::Information);
    QCOMPARE(CMessageHook::shown()[0].text, kNewVersionText);
    QTRY_COMPARE_WITH_TIMEOUT(w->versionQuery()->runningCount(), 0, 10000);
    QCOMPARE(m_server->requestCount(), before + 1);
    w->hide();
}

void TestVersionQuery::silentServerEndsQuietly()
{
    m_server->setAnswer(silent());
    const int before = m_server->requestCount();
    MainWindow *w = MainWindow::getInstance();
    w->versionQuery()->setTimeoutMs(300);
    QSignalSpy ended(w->versionQuery(), &LatestVersionQuery::finished);
    QElapsedTimer guard;
    guard.start();
    w->show();
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), -1);
    QVERIFY(ended.at(0).at(1).toString().isEmpty());
    QCOMPARE(m_server->requestCount(), before + 1);
    QCOMPARE(w->versionQuery()->runningCount(), 0);
    QVERIFY(CMessageHook::shown().isEmpty());
    QVERIFY(guard.elapsed() < 20000);
    w->versionQuery()->setTimeoutMs(LatestVersionQuery::kSilentServerTimeoutMs);
    w->hide();
}

void TestVersionQuery::closingTheWindowCancelsTheQuery()
{
    m_server->setAnswer(silent());
    const int before = m_server->requestCount();
    QPointer<MainWindow> w = showAndWaitForRequest(before);
    QVERIFY(w);
    QCOMPARE(w->versionQuery()->runningCount(), 1);

    // The window goes while its request waits: the request is cancelled
    // rather than waited out, and nothing arrives for the window afterwards.
    QElapsedTimer elapsed;
    elapsed.start();
    delete w.data();
    QVERIFY(elapsed.elapsed() < LatestVersionQuery::kSilentServerTimeoutMs);
    QVERIFY(!MainWindow::existingInstance());
    QTest::qWait(100);
    QVERIFY(CMessageHook::shown().isEmpty());
    QCOMPARE(m_server->requestCount(), before + 1);
}

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::initMainApp(argc, argv);
    TestVersionQuery t;
    const int r = QTest::qExec(&t, argc, argv);
    delete app;
    return r;
}
#include "tst_versionquery.moc"
