// The data-delivery client against a fake CRA service on 127.0.0.1 over TLS:
// the WS-Security digest and the signed sign-in address checked with openssl,
// a whole download (token, sign-in, poll, reply) stored in a database file,
// and the end states that must still report a final result.
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "QWebClient.h"
#include "TddProgressSink.h"
#include "TddWebService.h"
#include "support/TddSoapReplies.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

namespace {
// The two AFR keys differ so that a test can tell from the returned key which configuration field
// was read. In m_cfg both NOA fields hold kNoaKey, so only the local configuration in
// softwareCode() tells those two apart.
const char *kAfrKey = "TESTKEYAFR0123456789abcdefghijkl"; // 32 characters
const char *kAfrMacKey = "TESTKEYAFRMAC23456789abcdefghijk";
const char *kNoaKey = "TESTKEYNOA0123456789abcdefghijkl";

// Takes the place of the progress dialog and keeps what the client reports. Only the report list
// is guarded by the mutex; sins, count and messages are plain fields, so a test fills sins before
// it starts the client and reads count after the call has returned.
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
    void setMessageForSIN(const QString &sin, const QString &msg) override { messages[sin] = msg; }
    QPair<int, int> last() const
    {
        QMutexLocker l(&m);
        // With no report yet the pair is (-1, -1), which no test expects, so a missing final
        // report fails the comparison instead of reading the end of an empty list.
        return reports.isEmpty() ? qMakePair(-1, -1) : reports.last();
    }
    mutable QMutex m;
    QList<QPair<int, int>> reports;
    QStringList sins;
    // Stays -1 until setRecordCount() is called, so a count of 0 can be told from no call.
    int count = -1;
    QMap<QString, QString> messages;
};

// Catches the address the client asks the platform to open.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QUrl opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened = url; }
};

// Works out digests independently of the client code. Input goes through stdin and the raw output
// comes back. If the program cannot be started the result is empty, which the size checks in the
// digest and address tests catch.
QByteArray openssl(const QStringList &args, const QByteArray &input)
{
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    // Closing the channel gives openssl its end of input; without it the program would go on
    // reading and waitForFinished() would run into its timeout.
    p.closeWriteChannel();
    p.waitForFinished();
    return p.readAllStandardOutput();
}

// Lower-case hex of the SHA-256 of the S.I.N. digits, the form in which the fake reply identifies
// a person.
QByteArray sinHash(const char *sin)
{
    return QCryptographicHash::hash(sin, QCryptographicHash::Sha256).toHex();
}

QByteArray afrItem(const QByteArray &id, const QByteArray &name)
{
    return "<ns2:IndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>" + id
        + "</IndividualTaxpayerIdentifier><Summary><LastName>" + name
        + "</LastName></Summary></ns2:IndividualIncomeTaxDataItem>";
}

// Text of the first element with this tag, attributes allowed. The tag includes its namespace
// prefix, as in "wsse:Nonce". An element with child elements does not match, and no match gives an
// empty string.
QString elementText(const QByteArray &xml, const QString &tag)
{
    const QRegularExpression re(QStringLiteral("<%1[^>]*>([^<]*)</%1>").arg(QRegularExpression::escape(tag)));
    return re.match(QString::fromUtf8(xml)).captured(1);
}
} // namespace

class TestTddWebService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_certDir.isValid());
        QVERIFY2(m_certs.make(m_certDir.path()), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        // Sends every https address given to QDesktopServices to m_browser, so no real browser
        // opens. The slot is found by its name, so open() must stay an invokable method that takes
        // a QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");

        m_cfg.NetfileSoftwareCode = "095";
        m_cfg.MODEDEBUG = true;
        m_cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE = kAfrKey;
        m_cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC = kAfrMacKey;
        m_cfg.TDDWEBSERVICE_NOA_SPKEY_NETFILE = kNoaKey;
        m_cfg.TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC = kNoaKey;
        // Needs the port of the running server, so this comes after startServer().
        m_cfg.TDDWEBSERVICE_HOST = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        m_cfg.TDDWEBSERVICE_URLPATH_DATADELIVERY_1 = "/ebci/awsc/tdd/ws/";
        m_cfg.TDDWEBSERVICE_URLPATH_TDD_2 = "/CertTestDeliveryService";
        m_cfg.TDDWEBSERVICE_URLPATH_NOA_2 = "/CertTestNOAService";
        m_cfg.TDDWEBSERVER_HOST = "signin.test";
        m_cfg.TDDWEBSERVER_URLPATH_AUTH = "/ebci/awsc/tdd/certtest/auth/start";
    }
    // The handler points at m_browser, a member of this object, and must be gone before the object
    // is destroyed.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_mgr = std::make_unique<CSqliteDBManager>();
        CString path = m_dir->path();
        bool unused = false;
        QCOMPARE(m_mgr->openDBFile(path, unused), 0);
        m_client = std::make_unique<TddWebService>(m_mgr->db());
        m_client->setConfig(&m_cfg);
        m_client->setLogFolder(m_dir->path());
        m_client->setPauses(0, 0);
        // Tax year and mode: 1 is Auto-fill, 2 is NOA. The year also becomes a part of the request
        // path that wholeDownload() checks.
        m_client->setForWhich("2024", 1);
        m_sink = std::make_unique<RecordingSink>();
        m_client->setProgressDlg(m_sink.get());
        // A request beyond the queued answers gets a 500, so an unexpected extra request cannot
        // pass for a success.
        m_server->setAnswer(500, "no more answers");
    }
    // The client works on the manager's database, and the database file lies in the temporary
    // folder, so they go in this order: client, manager, folder. The sink is replaced only in the
    // next init(), when the client that pointed to it no longer exists.
    void cleanup()
    {
        m_client.reset();
        m_mgr.reset();
        m_dir.reset();
    }

    // The user name is the software code plus N for Auto-fill or U for NOA. Code 095 takes the
    // plain key field and 097 the _MAC one.
    void softwareCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("key");
        QTest::newRow("095 Auto-fill") << "095" << 1 << "095N" << kAfrKey;
        QTest::newRow("097 Auto-fill") << "097" << 1 << "097N" << kAfrMacKey;
        QTest::newRow("097 NOA") << "097" << 2 << "097U" << kNoaKey;
    }
    void softwareCode()
    {
        QFETCH(QString, code);
        QFETCH(int, mode);
        // A local configuration leaves the shared one alone. Its plain NOA field is not set, so
        // the 097 NOA row can get kNoaKey only from the _MAC field.
        CT1AppConfig cfg;
        cfg.NetfileSoftwareCode = code;
        cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE = kAfrKey;
        cfg.TDDWEBSERVICE_AFR_SPKEY_NETFILE_MAC = kAfrMacKey;
        cfg.TDDWEBSERVICE_NOA_SPKEY_NETFILE_MAC = kNoaKey;
        CString user, key;
        getSoftwareCode(cfg, short(mode), user, key);
        QTEST(QString(user), "user");
        QTEST(QString(key), "key");
    }

    // Base64 (SHA-1 (nonce bytes, created, key)), worked out by openssl.
    void passwordDigest()
    {
        // Starts with a zero byte and has bytes above 0x7f, so a digest that treated the nonce as
        // a C string or as text would come out different.
        const QByteArray nonce = QByteArray::fromHex("00ff10203040506070808090a0b0c0d0");
        const CString created = "2025-03-02T12:05:09Z";
        std::string digest;
        makeDigest(CString(kAfrKey), created, nonce, digest);
        const QByteArray raw = openssl({"dgst", "-sha1", "-binary"}, nonce + created.toUtf8() + kAfrKey);
        QCOMPARE(raw.size(), 20);
        QCOMPARE(QByteArray::fromStdString(digest), raw.toBase64());
        // 20 bytes make 7 groups of three, the last one padded, and 7 times 4 characters is 28.
        QCOMPARE(digest.size(), size_t(28));
    }

    // The address's fields in order, and its key: the percent-encoded Base64
    // of the HMAC-SHA-256 (openssl) of user, encoded host and path, time
    // stamp, encoded auth, "en" and the encoded tokenC with the year.
    void signInAddress_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("authEncoded");
        QTest::addColumn<QString>("key");
        QTest::newRow("Auto-fill") << 1 << "%2Fgol-ged%2Fawsc%2Ftdd%2Fws" << kAfrKey;
        QTest::newRow("NOA in test mode") << 2 << "%2Fgol-ged%2Fawsc%2Ftdd%2Fws%2Fnoa" << kNoaKey;
    }
    void signInAddress()
    {
        QFETCH(int, mode);
        QFETCH(QString, authEncoded);
        QFETCH(QString, key);
        // Holds the Base64 characters that have a meaning in a query. Encoded, it is
        // ab%2Bc%2Fd%3D; in the signed message the year follows directly, while the address
        // carries the year in its own swtaxyear field.
        const std::string tokenC = "ab+c/d=";
        const CString url = buildTDDWebAuthUrl(m_cfg, short(mode), "2024", tokenC, "1735689600");
        const QString user = mode == 1 ? "095N" : "095U";
        const QByteArray message = user.toUtf8() + "signin.test%2Febci%2Fawsc%2Ftdd%2Fcerttest%2Fauth%2Fstart"
            + "1735689600" + authEncoded.toUtf8() + "en" + "ab%2Bc%2Fd%3D2024";
        const QByteArray mac = openssl({"dgst", "-sha256", "-hmac", key, "-binary"}, message);
        QCOMPARE(mac.size(), 32);
        // The signature is encoded as well, since a bare + in a query may be read as a space.
        const QByteArray sig = mac.toBase64().toPercentEncoding();
        const QString expected = "https://signin.test/ebci/awsc/tdd/certtest/auth/start?spID=" + user
            + "&timestamp=1735689600&auth=" + authEncoded + "&key=" + QString::fromLatin1(sig)
            + "&t=ab%2Bc%2Fd%3D&lang=en&swtaxyear=2024";
        QCOMPARE(QString(url), expected);
    }

    // Stage, sign-in, the browser's token, a "not ready" poll, then the data:
    // the two requested persons are stored, the third is not.
    void wholeDownload()
    {
        m_sink->sins = {"046454286", "123456782"};
        m_server->queueAnswer({200, tokenReply("StageTDDNetfileResponse", "0", "tokC+/=1"), "text/xml", false, {}});
        // Code 0 means not ready, yet the reply brings a new token, which the next poll has to
        // send.
        m_server->queueAnswer({200, tokenReply("GetTDDNetfileResponse", "0", "tokenFromPoll1"), "text/xml", false, {}});
        // One item matches in lower case, one belongs to nobody requested, and one has its hash in
        // upper case, so the match must ignore case.
        const QByteArray data = "<TaxDataDelivery><TaxData>" + afrItem(sinHash("046454286"), "Smith")
            + afrItem("ffff", "Other") + afrItem(sinHash("123456782").toUpper(), "Jones")
            + "</TaxData></TaxDataDelivery>";
        // The code arrives as "20.0" and must still be read as 20.
        m_server->queueAnswer({200, tokenReply("GetTDDNetfileResponse", "20.0", "x", data), "text/xml", false, {}});
        // The server's request list runs on across tests, so only the requests after this point
        // are examined.
        const int before = m_server->requestCount();

        // a token from no pending sign-in
        QCOMPARE(m_client->webReturnSetTokenA("earlyToken1"), 1);
        m_client->enterInQuery();
        QCOMPARE(m_client->wsGetTokenC(), 0);
        QCOMPARE(m_client->tokenC(), std::string("tokC+/=1"));
        QCOMPARE(m_client->visitTDDWebAuthUrl(), 0);
        m_client->leaveOutQuery();
        // Compared fully encoded, because QUrl's default text form may show some percent sequences
        // decoded.
        QCOMPARE(m_browser.opened.toString(QUrl::FullyEncoded), QString(m_client->signInAddress()));
        QVERIFY(m_client->signInAddress().contains("&t=tokC%2B%2F%3D1&"));

        // Too short a token is refused without using up the sign-in: the next call is still
        // accepted.
        QCOMPARE(m_client->webReturnSetTokenA("abc"), 1);
        // The browser's token arrives percent-encoded, so %41 has to be stored as A.
        QCOMPARE(m_client->webReturnSetTokenA("tok%41fromBrowser"), 0);
        QCOMPARE(m_client->tokenA(), std::string("tokAfromBrowser"));
        // a second token for the same sign-in
        QCOMPARE(m_client->webReturnSetTokenA("secondToken"), 1);
        QCOMPARE(m_client->tokenA(), std::string("tokAfromBrowser"));
        QCOMPARE(m_client->wsGetDataAtLast(), 20);

        const QList<TestTlsServer::Request> reqs = m_server->requests().mid(before);
        QCOMPARE(reqs.size(), 3);
        QCOMPARE(reqs[0].path, QByteArray("/ebci/awsc/tdd/ws/2024/CertTestDeliveryService"));
        QVERIFY(reqs[0].body.contains("<TaxYear>2024</TaxYear>\r\n<Sin>046454286</Sin><Sin>123456782</Sin>"
                                      "</StageTDDNetfile></S:Body></S:Envelope>"));
        // The first poll carries the browser's token, the second the token from the first poll's
        // reply.
        QCOMPARE(elementText(reqs[1].body, "TokenIdentifier"), QString("tokAfromBrowser"));
        QCOMPARE(elementText(reqs[2].body, "TokenIdentifier"), QString("tokenFromPoll1"));
        // every request: user 095N, its own nonce, and a digest that holds
        QSet<QString> nonces;
        for (const TestTlsServer::Request &r : reqs) {
            QCOMPARE(elementText(r.body, "wsse:Username"), QString("095N"));
            const QString nonce = elementText(r.body, "wsse:Nonce");
            const QString created = elementText(r.body, "wsu:Created");
            nonces.insert(nonce);
            // The digest is taken over the decoded nonce bytes, not over the Base64 text that
            // stands in the request.
            const QByteArray raw = openssl({"dgst", "-sha1", "-binary"},
                                           QByteArray::fromBase64(nonce.toLatin1()) + created.toUtf8() + kAfrKey);
            QCOMPARE(elementText(r.body, "wsse:Password"), QString::fromLatin1(raw.toBase64()));
        }
        // A repeated nonce would collapse in the set and give fewer than 3.
        QCOMPARE(nonces.size(), 3);

        QSqlQuery q(m_mgr->db());
        QVERIFY(q.exec("select p.sin, d.data1 from tb_taxdata d join tb_taxpayers p on p.id = d.uid order by p.sin"));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + ":" + elementText(q.value(1).toByteArray(), "LastName");
        QCOMPARE(rows, QStringList({"046454286:Smith", "123456782:Jones"}));
        QCOMPARE(m_sink->count, 2);
        // two stored: (99, 2 + 1000)
        QCOMPARE(m_sink->last(), qMakePair(99, 1002));
    }

    // End states that used to leave the dialog waiting: each ends with a
    // final report.
    void finalReports_data()
    {
        QTest::addColumn<QList<QByteArray>>("answers"); // status:body per request
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("finalCode");
        const QByteArray notReady = tokenReply("GetTDDNetfileResponse", "0", "again");
        QTest::newRow("post failed") << QList<QByteArray>{} << 20 << -20;
        QTest::newRow("code 10") << QList<QByteArray>{tokenReply("GetTDDNetfileResponse", "10", "t")} << 10 << 10;
        // Three replies with code 0 end the polling with result 0; wholeDownload() shows that a
        // single one does not.
        QTest::newRow("three not ready") << QList<QByteArray>{notReady, notReady, notReady} << 0 << 0;
        QTest::newRow("code 33") << QList<QByteArray>{tokenReply("GetTDDNetfileResponse", "33", "t")} << 33 << 33;
    }
    void finalReports()
    {
        QFETCH(QList<QByteArray>, answers);
        QFETCH(int, result);
        QFETCH(int, finalCode);
        // The client was given the address of m_cfg in init(), so this later change still reaches
        // it.
        if (answers.isEmpty())
            m_cfg.TDDWEBSERVICE_HOST = "127.0.0.1:1"; // nobody listens there
        for (const QByteArray &a : answers)
            m_server->queueAnswer({200, a, "text/xml", false, {}});
        // No stage request is made here. The visit alone makes a sign-in pending, without which
        // webReturnSetTokenA() would return 1.
        QCOMPARE(m_client->visitTDDWebAuthUrl(), 0);
        QCOMPARE(m_client->webReturnSetTokenA("abcdefg"), 0);
        QCOMPARE(m_client->wsGetDataAtLast(), result);
        // init() does not rebuild m_cfg, so the next row needs the host put back here.
        m_cfg.TDDWEBSERVICE_HOST = QStringLiteral("127.0.0.1:%1").arg(m_server->port());
        // A first value of 1000 marks an end with nothing stored; a download that stored rows
        // reports 99 and 1000 plus their number.
        QCOMPARE(m_sink->last(), qMakePair(1000, finalCode));
    }

    // A token reply that is a fault or not XML: (1000, 100).
    void tokenFault_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("fault") << envelope("<soapenv:Fault><faultstring>bad</faultstring></soapenv:Fault>");
        QTest::newRow("not XML") << QByteArray("<html>oops");
    }
    void tokenFault()
    {
        QFETCH(QByteArray, reply);
        m_server->queueAnswer({500, reply, "text/xml", false, {}});
        QCOMPARE(m_client->wsGetTokenC(), 100);
        QCOMPARE(m_sink->last(), qMakePair(1000, 100));
        StructTDDSoapResult r;
        // The parser is also called directly, to show that it rejects the same reply by itself.
        QVERIFY(parseTDDTokenSoapResponseResult(reply.toStdString(), "StageTDDNetfileResponse", "TokenIdentifier", r) != 0);
    }

    // The saved reply named by TDDDataFile: read and stored without the CRA.
    void savedReply()
    {
        m_sink->sins = {"046454286"};
        QFile f(m_dir->filePath("reply.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tokenReply("GetTDDNetfileResponse", "20", "x",
                           "<TaxDataDelivery><TaxData>" + afrItem(sinHash("046454286"), "Smith")
                               + "</TaxData></TaxDataDelivery>"));
        f.close();
        // Returns the number of persons stored, here 1, reported as 1000 + 1. No sign-in or token
        // is needed first.
        QCOMPARE(m_client->readTDDDataFile(f.fileName()), 1);
        QCOMPARE(m_sink->last(), qMakePair(99, 1001));
        // A file that cannot be opened gives -2 both as the result and as the final code.
        QCOMPARE(m_client->readTDDDataFile(m_dir->filePath("missing.xml")), -2);
        QCOMPARE(m_sink->last(), qMakePair(1000, -2));
    }

private:
    // Separate from m_dir because the certificates must last for the whole run, while m_dir is
    // replaced for each test.
    QTemporaryDir m_certDir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
    BrowserStandIn m_browser;
    CT1AppConfig m_cfg;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CSqliteDBManager> m_mgr;
    std::unique_ptr<TddWebService> m_client;
    std::unique_ptr<RecordingSink> m_sink;
};

// QDesktopServices belongs to Qt GUI, so this test needs the GUI application object that
// QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(TestTddWebService)
#include "tst_tddwebservice.moc"
