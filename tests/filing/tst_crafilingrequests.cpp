// The CRA filing requests against the fake CRA service (TLS on 127.0.0.1, a
// CA made by the test): the filing result file each kind writes, in plain
// mode, in test mode and with full logging, compared with the golden files of
// tests/data/filing (the server's "127.0.0.1:port" written there as "HOST"),
// the codes, the requests the service received and the secrets kept out of
// the file.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "CClock.h"
#include "CraFilingClient.h"
#include "QWebClient.h"
#include "SoapFilingResult.h"
#include "StructT1013SoapResult.h"
#include "StructT1135SoapResult.h"
#include "support/FakeCraSoapServer.h"
#include "support/TestCertificates.h"

namespace {
// The declaration and the last CR LF lie outside the return element and are not part of the
// payload. The same text also serves as XML that holds no T1135 statement.
const char *const kT1Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                           "<t1:T1Return><t1:Line>1</t1:Line></t1:T1Return>\r\n";
// The line breaks inside the statement belong to the payload; only the one after the end tag falls
// away.
const char *const kT1135Xml = "<t1135:ForeignIncomeVerificationStatement>\r\n"
                              "<t1135:SoftwareID>097M</t1135:SoftwareID>\r\n"
                              "</t1135:ForeignIncomeVerificationStatement>\r\n";
// Secrets that must never reach the result file.
const char *const kPassword = "s3cret<pw>";
// Only letters and digits, so escaping leaves it unchanged and one search of the file is enough;
// the password needs two.
const char *const kAccessCode = "AC12XY34";

// Used for both the NETFILE and the T1135 requests. No originating address is set, although the
// envelope has a place for it.
FilingParamMap netfileKeys()
{
    FilingParamMap m;
    m["sin"] = "046454286";
    m["bod"] = "1980-05-17";
    m["agreement"] = "1";
    m["firsttime"] = "N";
    m["accesscode"] = kAccessCode;
    m["givenname"] = "Anne & Co";
    m["familyname"] = "Roy";
    return m;
}

// The origip key is left out on purpose: the test checks that the client puts it into this map
// itself.
FilingParamMap efileKeys()
{
    FilingParamMap m;
    m["efilerID"] = "X1234";
    m["efpasd"] = kPassword;
    m["dcn"] = "DCN77";
    m["ENOAFlag"] = "N";
    m["precntctcode"] = "1";
    m["postcntctcode"] = "2";
    m["firsttime"] = "N";
    return m;
}

// One map serves both kinds: T1013 needs the first three keys, and PAD is built with the other
// three as well.
FilingParamMap t1013Keys()
{
    FilingParamMap m;
    m["efilerid"] = "X1234";
    m["password"] = kPassword;
    m["taxyear"] = "2024";
    m["softwarecode"] = "097P";
    m["revdate"] = "2025-03-27";
    m["sin"] = "046454286";
    return m;
}

// A file that cannot be opened reads as empty, so a missing golden file shows up as a difference
// from a result file with content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// One service, one folder and one fixed clock are set up in initTestCase and shared by all tests.
// A test clears the result files if it reads them, builds a client from settings(), sends a
// request and then looks at the returned record, the service's list of requests and the file.
// Since the service keeps counting from test to test, request counts are compared with the count
// taken before the call.
class TestCraFilingRequests : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The certificate files lie below m_dir. Members are destroyed in reverse order, so the folder
    // declared before this one goes last.
    TestCertificates m_certs;
    // Created in initTestCase, because the service needs the paths of certificates that do not
    // exist before then.
    std::unique_ptr<FakeCraSoapServer> m_server;

    // The flags choose the logging mode. With reachable false the host is one that refuses
    // connections, which gives a failed post without stopping the service.
    CraFilingClient::Settings settings(bool debug, bool fullLog, bool reachable = true) const
    {
        CraFilingClient::Settings s;
        // Port 1 on 127.0.0.1 refuses the connection: a failed post.
        const QString host = reachable ? m_server->host() : QStringLiteral("127.0.0.1:1");
        // All kinds go to the one service, so only the path of a request tells which of them was
        // asked.
        s.netfileServer = s.eolServer = s.t1013Server = host;
        s.modeDebug = debug;
        s.fullLog = fullLog;
        s.runFolder = m_dir.filePath("run");
        return s;
    }
    // The port can differ from run to run, so it is replaced before the file is compared. The
    // fixed address of the failed posts is not touched.
    QByteArray resultFile(const CraFilingClient::Settings &s) const
    {
        return readAll(s.resultFilePath()).replace(m_server->host().toUtf8(), "HOST");
    }
    // Both names are removed because the mode decides which one is written. A file left from an
    // earlier row would spoil the comparison, since the terms exchange appends. Removing a file
    // that does not exist does no harm.
    void clearResultFiles()
    {
        QFile::remove(m_dir.filePath("run/netfileresult.txt"));
        QFile::remove(m_dir.filePath("run/netfileresult.ws"));
    }
    // Call this last in a test: QCOMPARE returns only from this helper, so a caller would run on
    // after a difference.
    void compareGolden(const QByteArray &actual, const QString &golden)
    {
        const QByteArray expected =
            readAll(qEnvironmentVariable("CORVELLA_TEST_DATA") + QStringLiteral("/filing/") + golden);
        // The actual file is written before the comparison, because a failed QCOMPARE leaves the
        // function at once.
        if (actual != expected) {
            // CORVELLA_ACTUAL_DIR keeps the file written for a look.
            const QString keep = qEnvironmentVariable("CORVELLA_ACTUAL_DIR");
            // Without the variable the copy goes to the temporary folder and is deleted with it at
            // the end of the run, so set the variable to keep it.
            QFile out(QDir(keep.isEmpty() ? m_dir.path() : keep).filePath(golden));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual);
            qWarning().noquote() << "actual result file in" << out.fileName();
        }
        QCOMPARE(actual, expected);
    }

private Q_SLOTS:
    // Runs once before all other tests; if a check fails here, QtTest skips the rest. The order
    // matters: folder, certificates, the client's trust in the test CA, the service, the clock.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The client does not create this folder; unwritableResultFile relies on a missing one to
        // make the file impossible to open.
        QVERIFY(QDir().mkpath(m_dir.filePath("run")));
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        // Both settings must be in place before the first request, or the client would not accept
        // the certificate of the local service.
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        QWebClient::setTestMode(true);
        m_server = std::make_unique<FakeCraSoapServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->start());
        // The golden files are compared byte for byte, so any time written to the result file has
        // to be the same in every run.
        CClock::setFixed(QDateTime(QDate(2025, 4, 10), QTime(9, 30, 5)));
    }
    void cleanupTestCase() { CClock::release(); }

    // One row per kind and logging mode of the result file.
    void resultFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("fullLog");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("golden");
        // An empty path means that the service must not receive any request.
        QTest::addColumn<QString>("path"); // the path the service must have been asked, or none

        // The golden names follow the result file: ".ws" in test mode, ".txt" otherwise.
        QTest::newRow("EFILE plain") << "efile" << false << false << true << 0 << "efile_plain.txt"
                                     << "/ebci/pfeo/ws/services/FileReturnService";
        QTest::newRow("EFILE test mode") << "efile" << true << false << true << 0 << "efile_testmode.ws"
                                         << "/ebci/pfeo/ws/services/FileReturnService";
        // Full logging changes the content, not the ending of the file name.
        QTest::newRow("EFILE full log") << "efile" << false << true << true << 0 << "efile_fulllog.txt"
                                        << "/ebci/pfeo/ws/services/FileReturnService";
        // Each request method has its own code for a failed post: 106 for EFILE, -20 for NETFILE,
        // -50 for the terms, -10 for T1135 and for T1013 or PAD.
        QTest::newRow("EFILE post failed") << "efile" << false << false << false << 106 << "efile_postfailed.txt" << "";
        QTest::newRow("NETFILE plain") << "netfile" << false << false << true << 0 << "netfile_plain.txt"
                                       << "/ebci/pfno/ws/services/FileReturnService";
        QTest::newRow("NETFILE test mode") << "netfile" << true << false << true << 0 << "netfile_testmode.ws"
                                           << "/ebci/pfno/ws/services/FileReturnService";
        QTest::newRow("NETFILE post failed") << "netfile" << false << false << false << -20
                                             << "netfile_postfailed.txt" << "";
        QTest::newRow("terms plain") << "terms" << false << false << true << 0 << "terms_plain.txt"
                                     << "/ebci/pfno/ws/services/FileReturnService";
        QTest::newRow("terms test mode") << "terms" << true << false << true << 0 << "terms_testmode.ws"
                                         << "/ebci/pfno/ws/services/FileReturnService";
        QTest::newRow("terms post failed") << "terms" << false << false << false << -50 << "terms_postfailed.txt" << "";
        QTest::newRow("T1135 plain") << "t1135" << false << false << true << 0 << "t1135_plain.txt"
                                     << "/ebci/efes/frrms/ws/services/FileFormService";
        QTest::newRow("T1135 test mode") << "t1135" << true << false << true << 0 << "t1135_testmode.ws"
                                         << "/ebci/efes/frrms/ws/services/FileFormService";
        QTest::newRow("T1135 post failed") << "t1135" << false << false << false << -10 << "t1135_postfailed.txt" << "";
        // T1013 and PAD go through the same client method but must reach different services, which
        // the path column checks.
        QTest::newRow("T1013 plain") << "t1013" << false << false << true << 0 << "t1013_plain.txt"
                                     << "/ebci/tdws/esub/services/TRISWebService";
        QTest::newRow("PAD test mode") << "pad" << true << false << true << 0 << "pad_testmode.ws"
                                       << "/ebci/rjpt/epads_ws/services/PadService";
        QTest::newRow("PAD post failed") << "pad" << false << false << false << -10 << "pad_postfailed.txt" << "";
    }

    void resultFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, debug);
        QFETCH(bool, fullLog);
        QFETCH(bool, reachable);
        QFETCH(int, rc);
        QFETCH(QString, golden);
        QFETCH(QString, path);

        clearResultFiles();
        const CraFilingClient::Settings s = settings(debug, fullLog, reachable);
        CraFilingClient client(s);
        // The service is shared by all rows, so only the difference from this count tells what
        // this row sent.
        const int before = m_server->requestCount();
        int got = 0;
        if (kind == "efile") {
            FilingParamMap keys = efileKeys();
            SoapFilingResult r(1);
            got = client.EOLSOAP_request(keys, kT1Xml, &r);
            // The client writes the address into the caller's map. This is checked for the failed
            // post as well, so it must happen before the result of sending is known.
            QCOMPARE(QString(keys["origip"]), QStringLiteral("0.0.0.0"));
            // The fields are only filled from a reply, so they are checked for a return of 0.
            // Whether 0 was the right answer is decided below by the comparison with rc.
            if (got == 0) {
                QVERIFY(r.m_bAccepted);
                QCOMPARE(QString(r.m_strConfirmation), QStringLiteral("E2024-5521"));
            }
        } else if (kind == "netfile") {
            FilingParamMap keys = netfileKeys();
            SoapFilingResult r(1);
            got = client.NetfileSOAP_request2(keys, kT1Xml, &r);
            // After a failed post the codes field carries a sentence for the user, with its
            // leading blank and final line feed.
            if (got == 0)
                QCOMPARE(QString(r.m_strConfirmation), QStringLiteral("NF24-771"));
            else
                QCOMPARE(QString(r.m_strCodes), QStringLiteral(" Online filing failed.\n"));
        } else if (kind == "terms") {
            SoapFilingResult r(0);
            got = client.NetfileSOAP_request1_internal(&r, false);
            if (got == 0) {
                QVERIFY(r.m_bAccepted);
                // As in the parser, the link's address arrives in the codes and its text in the
                // confirmation.
                QCOMPARE(QString(r.m_strCodes), QString::fromLatin1(FakeCraSoapServer::kTermsLink));
                QCOMPARE(QString(r.m_strConfirmation), QStringLiteral("NETFILE terms and conditions"));
            }
        } else if (kind == "t1135") {
            FilingParamMap keys = netfileKeys();
            StructT1135SoapResult r;
            got = client.T1135SOAP_request(keys, kT1135Xml, &r);
            // The T1135 record marks acceptance with an int, so 1 and 0 are compared and not a
            // bool.
            QCOMPARE(r.m_iAccepted, got == 0 ? 1 : 0);
            QCOMPARE(QString(r.m_strConfirmation),
                     got == 0 ? QString::fromLatin1(FakeCraSoapServer::kConfirmation) : QString());
        } else {
            FilingParamMap keys = t1013Keys();
            StructT1013SoapResult r;
            // The first argument chooses between T1013 and PAD, and the payload must match it;
            // both fill the same record.
            got = client.T1013orT183PadSOAP_request(kind == "t1013", keys,
                                                    kind == "t1013" ? "<batch>1</batch>" : "<Detail>1</Detail>", &r);
            if (got == 0)
                QCOMPARE(QString(r.m_strConfirmationNumber),
                         kind == "t1013" ? QStringLiteral("A13-550") : QStringLiteral("PAD-2024-9"));
            else
                QCOMPARE(QString(r.m_strResponse), QStringLiteral("web service failed."));
        }
        QCOMPARE(got, rc);
        // Exactly one request, so a repeated post would fail here too.
        QCOMPARE(m_server->requestCount(), before + (path.isEmpty() ? 0 : 1));
        if (!path.isEmpty()) {
            // The count checked above has grown by one, so the list is not empty and its last
            // entry belongs to this row.
            const TestTlsServer::Request req = m_server->requests().last();
            QCOMPARE(QString::fromLatin1(req.path), path);
            QCOMPARE(req.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
        }
        const QByteArray file = resultFile(s);
        // The password is looked for in two forms. In the request "s3cret<pw>" is written as
        // "s3cret&lt;pw&gt;", which a search for the plain text would miss.
        QVERIFY(!file.contains(kPassword));
        QVERIFY(!file.contains(QByteArray("s3cret&lt;pw&gt;")));
        QVERIFY(!file.contains(kAccessCode));
        // Neither the group nor others may read the file. The social insurance number is not
        // masked in the log, so the permissions have to protect it.
        QCOMPARE(QFileInfo(s.resultFilePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
                 QFile::Permissions());
        compareGolden(file, golden);
    }

    // The terms exchange appends; the T1135 request that follows empties the
    // file, which then holds the T1135 exchange alone.
    void termsThenT1135()
    {
        clearResultFiles();
        // One client sends both requests, so the emptying does not depend on a new client being
        // built.
        CraFilingClient client(settings(false, false));
        SoapFilingResult terms(0);
        QCOMPARE(client.NetfileSOAP_request1_internal(&terms, false), 0);
        // The terms exchange must have written something, or the comparison at the end would not
        // show that the file was emptied.
        QVERIFY(!resultFile(settings(false, false)).isEmpty());
        FilingParamMap keys = netfileKeys();
        StructT1135SoapResult r;
        QCOMPARE(client.T1135SOAP_request(keys, kT1135Xml, &r), 0);
        // This is the golden file of a single T1135 request, so any line left from the terms would
        // make a difference.
        compareGolden(resultFile(settings(false, false)), "t1135_plain.txt");
    }

    // A T1135 statement that is not in the XML: nothing is posted.
    void t1135WithoutStatement()
    {
        clearResultFiles();
        CraFilingClient client(settings(false, false));
        const int before = m_server->requestCount();
        FilingParamMap keys = netfileKeys();
        StructT1135SoapResult r;
        // The XML is a complete T1 return, so what fails is the search for the statement while the
        // envelope is built.
        QCOMPARE(client.T1135SOAP_request(keys, kT1Xml, &r), -1);
        QCOMPARE(m_server->requestCount(), before);
        // The file holds this one line and no request text, because no request came into being.
        QCOMPARE(resultFile(settings(false, false)), QByteArray("T1135 request creation failed.\n"));
    }

    // The service refuses the statement: the reply was read (0), the record
    // holds the codes and the escaped message, no confirmation.
    void t1135Refused()
    {
        clearResultFiles();
        // This changes the shared service, so it has to be undone before another test runs.
        m_server->setT1135(FakeCraSoapServer::T1135::Refused);
        CraFilingClient client(settings(false, false));
        FilingParamMap keys = netfileKeys();
        StructT1135SoapResult r;
        QCOMPARE(client.T1135SOAP_request(keys, kT1135Xml, &r), 0);
        // Set back before the fields are checked, since a failed check returns at once and would
        // leave the service refusing in later tests.
        m_server->setT1135(FakeCraSoapServer::T1135::Accepted);
        QCOMPARE(r.m_iAccepted, 0);
        QVERIFY(r.m_strConfirmation.isEmpty());
        QCOMPARE(QString(r.m_strCodes), QString::fromLatin1(FakeCraSoapServer::kRefusedCode));
        // The apostrophe arrives as "&#39;" and the "<b>" of the service's text as "&lt;b&gt;", so
        // the user sees them as plain characters. The "<br/>" tags come from the parser and remain
        // markup.
        QCOMPARE(QString(r.m_strMessage),
                 QStringLiteral("Your T1135 cannot be accepted.<br/><br/>Error code: (103)<br/><br/>Error Message:<br/>"
                                "The filer&#39;s S.I.N. &lt;b&gt;does not match&lt;/b&gt; our records."));
    }

    // A result file that cannot be opened does not stop a filing.
    void unwritableResultFile()
    {
        CraFilingClient::Settings s = settings(false, false);
        // The parent folders do not exist either, so the file cannot be opened in any mode.
        s.runFolder = m_dir.filePath("no/such/folder");
        CraFilingClient client(s);
        FilingParamMap keys = netfileKeys();
        StructT1135SoapResult r;
        // The request is still posted and its reply read; only the record in the file is lost.
        QCOMPARE(client.T1135SOAP_request(keys, kT1135Xml, &r), 0);
        QCOMPARE(r.m_iAccepted, 1);
    }

    // The mask is eight asterisks whatever the length of the value, so "x" and "AB12" look the
    // same and the log does not give the length away.
    void maskedForLog_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("logged");
        QTest::newRow("EFILE password") << "<ef:PasswordID>pw</ef:PasswordID><ef:DocumentControlNumber>"
                                        << "<ef:PasswordID>********</ef:PasswordID><ef:DocumentControlNumber>";
        // Only the password is masked, the user name stays. The value is replaced up to its end
        // tag, so an escaped character inside it leaves no remains.
        QTest::newRow("WS-Security") << "<wsse:Username>u</wsse:Username><wsse:Password>p&amp;q</wsse:Password>"
                                     << "<wsse:Username>u</wsse:Username><wsse:Password>********</wsse:Password>";
        QTest::newRow("PAD") << "<padrq:PasswordIdentifier>x</padrq:PasswordIdentifier>"
                             << "<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>";
        // Text after the end tag, including the line break, must come through unchanged.
        QTest::newRow("access code") << "<t1rq:NetfileAccessCode>AB12</t1rq:NetfileAccessCode>\r\n<t1rq:TaxReturnForm>"
                                     << "<t1rq:NetfileAccessCode>********</t1rq:NetfileAccessCode>\r\n<t1rq:TaxReturnForm>";
        // The rule goes by element name: an element that is not a password or access code keeps
        // its value, even a personal one.
        QTest::newRow("other elements kept") << "<tp:TaxpayerSocialInsuranceNumber>1</tp:TaxpayerSocialInsuranceNumber>"
                                             << "<tp:TaxpayerSocialInsuranceNumber>1</tp:TaxpayerSocialInsuranceNumber>";
    }
    void maskedForLog()
    {
        QFETCH(QString, request);
        QFETCH(QString, logged);
        // A static function from text to text, so neither the service nor a client is needed.
        QCOMPARE(CraFilingClient::maskedForLog(request), logged);
    }
};

// Unlike the other two tests, this one takes the application object that fits the linked Qt
// modules, not always the core one.
QTEST_MAIN(TestCraFilingRequests)
#include "tst_crafilingrequests.moc"
