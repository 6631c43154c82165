// The sign-in return listener on a free port of 127.0.0.1, driven by real
// HTTP requests as the browser sends them: which requests hand over a token,
// the answers, and a whole download (token request, sign-in, the browser's
// return, the poll on the data thread) stored in a database file.
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "QWebClient.h"
#include "TddHttpServer.h"
#include "TddProgressSink.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QMutex>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Keeps each progress report as a (percent, code) pair in the order of arrival, so that a test can
// look at them after the event. The reports are guarded by the mutex, as wholeDownload reads them
// while the data thread runs. sinList() reads sins without the lock, so a test must fill sins
// before that thread starts.
class RecordingSink : public TddProgressSink
{
public:
    void PostMessage(int percent, int code) override
    {
        QMutexLocker l(&m);
        reports.append(qMakePair(percent, code));
    }
    QStringList sinList() const override { return sins; }
    void setRecordCount(int c) override { count = c; }
    void setMessageForSIN(const QString &, const QString &) override {}
    // Gives a copy made under the lock, so the caller can search it while further reports are
    // being appended.
    QList<QPair<int, int>> all() const
    {
        QMutexLocker l(&m);
        return reports;
    }
    mutable QMutex m;
    QList<QPair<int, int>> reports;
    QStringList sins;
    int count = -1;
};

// Receives the https addresses that QDesktopServices would otherwise pass to the desktop's
// browser. open() does nothing; the browser's return is played by send(). It must remain a slot,
// because QDesktopServices calls it by name.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl &) {}
};

// One request as the browser sends it; the whole answer once the listener
// closes the connection.
QByteArray send(quint16 port, const QByteArray &requestLine)
{
    QTcpSocket s;
    QByteArray got;
    QObject::connect(&s, &QTcpSocket::readyRead, [&] { got += s.readAll(); });
    s.connectToHost(QHostAddress::LocalHost, port);
    // qWaitFor runs the event loop, so the socket's signals arrive during the wait. The text
    // returned on failure matches no expected answer, so the comparing test fails.
    if (!QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, 5000))
        return "<no connection>";
    // The request line comes without its line end; the empty line after Host ends the headers.
    s.write(requestLine + "\r\nHost: 127.0.0.1\r\n\r\n");
    // The end of an answer is known only by the closed connection. If it is still open after 5
    // seconds, the added mark makes even the row that expects no bytes fail.
    if (!QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000))
        got += "<still open>";
    return got + s.readAll();
}
} // namespace

class TestTddHttpServer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The handler applies to the whole process and to each https address, so
        // visitTDDWebAuthUrl() can be called without a real browser starting.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        m_cfg.NetfileSoftwareCode = "095";
        m_cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE = "TESTKEYAFR0123456789abcdefghijkl";
        m_cfg.TDDWEBSERVER_HOST = "signin.test";
        m_cfg.TDDWEBSERVER_URLPATH_AUTH = "/auth/start";
        m_cfg.TDDWEBSERVER_URLPATH_CRAJS = "https://signin.test/pub/js/cra.js";
        // Only the number is checked. The tests listen on a free port instead, so they do not
        // collide with a program that holds this one.
        QCOMPARE(TddHttpServer::listenPort(), 46248);
    }
    // The handler refers to m_browser, so it is removed before the test object goes.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // Runs before each test and each data row, so a token, a pending sign-in or a start count from
    // one row cannot reach the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_mgr = std::make_unique<CSqliteDBManager>();
        CString path = m_dir->path();
        bool unused = false;
        QCOMPARE(m_mgr->openDBFile(path, unused), 0);
        // The server works on the database that m_mgr opened, so m_mgr has to outlive it;
        // cleanup() keeps to that order.
        m_server = std::make_unique<TddHttpServer>(m_mgr->db());
        m_server->client().setConfig(&m_cfg);
        m_server->client().setLogFolder(m_dir->path());
        m_server->client().setPauses(0, 0);
        m_server->client().setForWhich("2024", 1);
        m_sink = std::make_unique<RecordingSink>();
        m_server->setProgressDlg(m_sink.get());
        m_started = 0;
        // Stands where the data thread would be started: it counts the start and gives up the
        // query state at once, so no request goes out. wholeDownload passes nullptr to get the
        // real thread.
        m_server->setDataStarter([this](TddWebService &c) {
            ++m_started;
            c.leaveOutQuery();
        });
        // Port 0 lets the system choose a free port; port() must then give the chosen one, which
        // send() needs.
        QVERIFY(m_server->startAndListen(0));
        QVERIFY(m_server->port() != 0);
    }
    // The order matters: the server uses the database, and the database file lies in the folder,
    // so each goes before what it depends on. The sink stays until the next init(), after the
    // server that points to it is gone.
    void cleanup()
    {
        m_server.reset();
        m_mgr.reset();
        m_dir.reset();
    }

    void answers_data()
    {
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer"); // "" for none; "html" for the page
        QTest::addColumn<QString>("tokenA");
        // The answer is compared byte for byte, with bare line feeds in the header. The body
        // "Hello from Corvella 2024" is 24 bytes.
        const QByteArray hello = "HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 24\n\n"
                                 "Hello from Corvella 2024";
        QTest::newRow("accepted") << true << QByteArray("GET /taxdata?t=abcdef HTTP/1.1") << QByteArray("html")
                                  << "abcdef";
        QTest::newRow("upper-case path") << true << QByteArray("GET /TAXDATA?t=abcdefg HTTP/1.1")
                                         << QByteArray("html") << "abcdefg";
        // %41 is the letter A, so the stored token must be the decoded ABCDEFG.
        QTest::newRow("NOA, decoded") << true << QByteArray("GET /expnoa?t=%41BCDEFG HTTP/1.1") << QByteArray("html")
                                      << "ABCDEFG";
        QTest::newRow("no pending sign-in") << false << QByteArray("GET /taxdata?t=abcdef HTTP/1.1") << hello << "";
        QTest::newRow("short token") << true << QByteArray("GET /taxdata?t=abc HTTP/1.1") << hello << "";
        // Decoded, the token is abc<def>, eight characters. That is longer than the accepted
        // abcdef, so its characters are the reason for the refusal, not its length.
        QTest::newRow("markup in token") << true << QByteArray("GET /taxdata?t=abc%3Cdef%3E HTTP/1.1") << hello << "";
        QTest::newRow("another path") << true << QByteArray("GET /favicon.ico?t=abcdefgh HTTP/1.1") << hello << "";
        QTest::newRow("path inside another") << true << QByteArray("GET /x/taxdata?t=abcdefgh HTTP/1.1") << hello
                                             << "";
        QTest::newRow("not a GET") << true << QByteArray("POST /taxdata?t=abcdefgh HTTP/1.1") << hello << "";
        // "You have logged out of CRA secure session!" is 42 bytes
        QTest::newRow("logout") << true << QByteArray("GET /logout HTTP/1.1")
                                << QByteArray("HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 42\n\n"
                                              "You have logged out of CRA secure session!")
                                << "";
        QTest::newRow("no answer") << true << QByteArray("GET /evvhtsl3527 HTTP/1.1") << QByteArray() << "";
    }
    void answers()
    {
        QFETCH(bool, signIn);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, answer);
        QFETCH(QString, tokenA);
        // Makes a sign-in pending. Without this call the same request that is accepted in the
        // first row gets the plain greeting.
        if (signIn)
            QCOMPARE(m_server->client().visitTDDWebAuthUrl(), 0);
        // The number of reports so far is the index of the first report that the request causes.
        const int before = m_sink->all().size();
        const QByteArray got = send(m_server->port(), request);
        if (answer == "html") {
            QVERIFY2(got.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\nContent-Length: "), got.constData());
            const int bodyAt = got.indexOf("\n\n") + 2;
            // Cuts out the number between "Length: " (8 characters) and the empty line. This works
            // because Content-Length is the last header line.
            const QByteArray len = got.mid(got.indexOf("Length: ") + 8, got.indexOf("\n\n") - got.indexOf("Length: ") - 8);
            QCOMPARE(got.size() - bodyAt, len.toInt());
            QVERIFY(got.contains("Now back to Corvella Auto-Fill Return or Express Notice of Assessment!"));
            QVERIFY(got.contains("https://signin.test/pub/js/cra.js"));
            QCOMPARE(m_started, 1);
            QVERIFY(m_sink->all().contains(qMakePair(40, 0)));
        } else {
            QCOMPARE(got, answer);
            QCOMPARE(m_started, 0);
        }
        QCOMPARE(QString::fromStdString(m_server->client().tokenA()), tokenA);
        // Each request is reported with (25, 0) first, whether accepted, refused or left
        // unanswered. If no report came, value() gives (0, 0) and the check fails.
        QCOMPARE(m_sink->all().value(before), qMakePair(25, 0));
    }

    // The browser comes back twice (a reload): the second token is refused
    // and no second poll starts.
    void secondTokenRefused()
    {
        QCOMPARE(m_server->client().visitTDDWebAuthUrl(), 0);
        // The first token uses up the pending sign-in, so the next request is treated as if none
        // had been started.
        QVERIFY(send(m_server->port(), "GET /taxdata?t=firstToken HTTP/1.1").contains("text/html"));
        QVERIFY(send(m_server->port(), "GET /taxdata?t=secondToken HTTP/1.1").contains("Hello from Corvella 2024"));
        QCOMPARE(m_server->client().tokenA(), std::string("firstToken"));
        QCOMPARE(m_started, 1);
    }

    // A port already taken ends the download with a final report.
    void portTaken()
    {
        TddHttpServer other(m_mgr->db());
        RecordingSink sink;
        other.setProgressDlg(&sink);
        other.client().setLogFolder(m_dir->path());
        // m_server has held this port since init(), so the second listener cannot bind it.
        QVERIFY(!other.startAndListen(m_server->port()));
        QVERIFY(!other.isRunning());
        QCOMPARE(sink.all().value(0), qMakePair(1000, -30));
    }

    // Token request, sign-in, the browser's return to the listener, the poll
    // on the data thread against a fake CRA over TLS: the row is stored.
    void wholeDownload()
    {
        QTemporaryDir certDir;
        TestCertificates certs;
        QVERIFY2(certs.make(certDir.path()), qPrintable(certs.error()));
        // The CA was made a moment ago, so the client is told where its certificate lies. This
        // comes before the first request to the fake CRA.
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(certs.caCertPath()));
        QWebClient::setTestMode(true);
        TestTlsServer cra(certs.serverCertPath(), certs.serverKeyPath());
        QVERIFY(cra.startServer());
        m_cfg.TDDWEBSERVICE_HOST = QStringLiteral("127.0.0.1:%1").arg(cra.port());
        m_cfg.TDDWEBSERVICE_URLPATH_DATADELIVERY_1 = "/ebci/awsc/tdd/ws/";
        m_cfg.TDDWEBSERVICE_URLPATH_TDD_2 = "/CertTestDeliveryService";
        const QByteArray env = "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                               "<soapenv:Body>";
        const QByteArray end = "</soapenv:Body></soapenv:Envelope>";
        // Answers are given in the order queued: this one for the token request, the next one for
        // the poll.
        cra.queueAnswer({200, env + "<ns2:StageTDDNetfileResponse xmlns:ns2=\"urn:c\"><ReturnCode>0</ReturnCode>"
                                    "<TokenIdentifier>tokenC1</TokenIdentifier></ns2:StageTDDNetfileResponse>" + end,
                         "text/xml", false, {}});
        // The download names the person by the SHA-256 of the SIN in hex, not by the SIN. To store
        // the row, the hash has to be matched with a SIN from the sink's list.
        const QByteArray hash = QCryptographicHash::hash("046454286", QCryptographicHash::Sha256).toHex();
        cra.queueAnswer({200, env + "<ns2:GetTDDNetfileResponse xmlns:ns2=\"urn:c\"><ReturnCode>20</ReturnCode>"
                                    "<TaxDataDelivery><TaxData><ns2:IndividualIncomeTaxDataItem>"
                                    "<IndividualTaxpayerIdentifier>" + hash + "</IndividualTaxpayerIdentifier>"
                                    "</ns2:IndividualIncomeTaxDataItem></TaxData></TaxDataDelivery>"
                                    "</ns2:GetTDDNetfileResponse>" + end,
                         "text/xml", false, {}});
        m_sink->sins = {"046454286"};
        m_server->setDataStarter(nullptr); // the real data thread
        TddWebService &client = m_server->client();
        // The query state is held for the token request and the sign-in, and given back before the
        // browser's return starts the poll.
        client.enterInQuery();
        QCOMPARE(client.wsGetTokenC(), 0);
        QCOMPARE(client.visitTDDWebAuthUrl(), 0);
        client.leaveOutQuery();
        QVERIFY(send(m_server->port(), "GET /taxdata?t=tokenFromCRA HTTP/1.1").contains("text/html"));
        QVERIFY(QTest::qWaitFor([&] { return m_sink->all().contains(qMakePair(99, 1001)); }, 10000));
        // The final report can arrive before the data thread has left the query, so the test waits
        // for that too before it reads the database and cleanup() takes the server down.
        QVERIFY(QTest::qWaitFor([&] { return !client.isInQuery(); }, 5000));
        QCOMPARE(cra.requestCount(), 2);
        // The poll must carry the token from the browser's return, not tokenC1 from the first
        // answer.
        QVERIFY(cra.requests().at(1).body.contains("<TokenIdentifier>tokenFromCRA</TokenIdentifier>"));
        QSqlQuery q(m_mgr->db());
        QVERIFY(q.exec("select p.sin from tb_taxdata d join tb_taxpayers p on p.id = d.uid"));
        QVERIFY(q.next());
        // The SIN is compared as text because of its leading zero, which a number would lose.
        QCOMPARE(q.value(0).toString(), QString("046454286"));
        QVERIFY(!q.next());
    }

private:
    BrowserStandIn m_browser;
    CT1AppConfig m_cfg;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CSqliteDBManager> m_mgr;
    std::unique_ptr<TddHttpServer> m_server;
    std::unique_ptr<RecordingSink> m_sink;
    int m_started = 0;
};

// QDesktopServices belongs to Qt Gui, so this test needs more than the core application object.
QTEST_MAIN(TestTddHttpServer)
#include "tst_tddhttpserver.moc"
