// The return window's document-service commands against a local HTTPS
// server. The e-signature status of the T183 or RC71: the stored request ID
// in the path (digits only), the log-in token as Bearer, and the signed time
// kept in the T183 only when it could be read. The client-letter template's
// version recorded in a real settings table. The test runs in Eastern
// Standard Time without daylight saving ("EST5"), so 15:04:05 UTC is
// 10:04:05 local.
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <ctime>
#include <memory>

#include "AppServices.h"
#include "CFamilyTaxData.h"
#include "CMessageHook.h"
#include "CSqliteDBManager.h"
#include "CT1AppConfig.h"
#include "CTaxData_Form.h"
#include "Form_Return.h"
#include "QWebClient.h"
#include "ReturnQuillonCommand.h"
#include "support/ReturnFixtures.h"
#include "support/TestCertificates.h"
#include "support/TestReturnHost.h"
#include "support/TestTlsServer.h"

using RF = ReturnFixtures;

// Drives the commands through a real return window and looks at the outcome from three sides: the
// requests at the server, the last message shown, and the fields of the forms. The window and the
// server live through all the tests; init() sets the account and the signature fields back before
// each one.
class TestQuillonReturn : public QObject
{
    Q_OBJECT

    CT1AppConfig m_config;
    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;
    // Owned by this class and deleted in cleanupTestCase. The window comes from the host and is
    // not deleted separately.
    TestReturnHost *m_host = nullptr;
    Form_Return *m_window = nullptr;

    // Labels each body as JSON, including the PDF and HTML ones in clientLetterVersionRecorded.
    // The template check there goes by the contents, not by this label.
    static TestTlsServer::Answer answer(const QByteArray &body, int status = 200)
    {
        TestTlsServer::Answer a;
        a.status = status;
        a.body = body;
        a.contentType = "application/json";
        return a;
    }
    // Fetches the form from the open return by its number; 96 is the T183 and 53 the RC71. The
    // result is used without a null check, so the number must be one the return can supply.
    CTaxData_Form *form(int type) { return m_window->document()->GetFormData(ENUMTYPE_FORM(type), true); }

private Q_SLOTS:
    void initTestCase()
    {
        // Must come before any time is converted: tzset() makes the C library read the variable
        // again, and the dates and times expected in the rows rest on it.
        qputenv("TZ", "EST5");
        tzset();
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        QWebClient::setTestMode(true);
        // The configuration has to be in place before the window is opened, so this is called here
        // as well as in init().
        RF::startWindowTest(m_config, m_dir.path());
        m_host = new TestReturnHost;
        m_window = m_host->presentAReturn(nullptr, RF::newSingle(QStringLiteral("Zoë"), QStringLiteral("Tremblay")));
        QVERIFY(m_window);
    }
    void cleanupTestCase()
    {
        // The host goes while a configuration is still set; only then is AppServices left without
        // one, so that it does not point to a member of this object after its end.
        delete m_host;
        AppServices::setConfig(nullptr);
    }
    // QtTest calls this before each test function and again before each data row. That is why
    // nothingSent can clear the password in one row without disturbing the next.
    void init()
    {
        RF::startWindowTest(m_config, m_dir.path());
        m_config.QuillonServer = QUrl(m_server->url()).authority();
        m_config.QuillonEmail = "office@example.ca";
        m_config.QuillonPswd = "secret";
        // Both forms go back to "not signed", since a completed row leaves its values in the
        // return that all rows share.
        for (int type : {96, 53}) {
            CTaxData_Form *f = form(type);
            f->setValue("esignIndicator", 0);
            f->setValue("esignRequestId", QString());
        }
        form(96)->setValue("signDate", QDate());
        form(96)->setValue("signTime", QString());
        // A marker rather than an empty value: anything the command writes here, even an empty
        // text, is noticed.
        form(53)->setValue("esignDateTime", QStringLiteral("unchanged"));
    }

    void statusShownAndKept_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QDate>("signDate"); // invalid: nothing kept
        QTest::addColumn<QString>("signTime");
        // The blanks around and inside the stored ID are dropped before the digits are checked, so
        // " 47 11 " is asked for as 4711.
        QTest::newRow("T183 completed")
            << 96 << " 47 11 " << QByteArray(R"({"sr_id":"4711","status":"completed","completed_at_utc":"2025-03-02T15:04:05Z"})")
            << "Status: completed Signed time: 2025-03-02T15:04:05Z" << QDate(2025, 3, 2) << "10:04:05";
        // 02:30 UTC on 1 March is 21:30 on 28 February in Eastern time.
        QTest::newRow("T183 signed the evening before, local time")
            << 96 << "4711" << QByteArray(R"({"sr_id":"4711","status":"completed","completed_at_utc":"2025-03-01T02:30:00Z"})")
            << "Status: completed Signed time: 2025-03-01T02:30:00Z" << QDate(2025, 2, 28) << "21:30:00";
        // The user sees that the form is completed, but the T183 stays unsigned: without a
        // readable time there is no date to keep.
        QTest::newRow("T183 completed, time unreadable")
            << 96 << "4711" << QByteArray(R"({"sr_id":"4711","status":"completed","completed_at_utc":"soon"})")
            << "Status: completed Signed time: soon The signed time cannot be read; nothing is stored." << QDate()
            << "";
        QTest::newRow("T183 completed, no time")
            << 96 << "4711" << QByteArray(R"({"sr_id":"4711","status":"completed"})")
            << "Status: completed No signed time is returned." << QDate() << "";
        QTest::newRow("T183 still waiting") << 96 << "4711" << QByteArray(R"({"sr_id":"4711","status":"viewed"})")
                                            << "Status: viewed Signature time is not available." << QDate() << "";
        // The same reply as in the first row, so only the form type makes the difference. The
        // empty date and time are what the T183 must show, as it must not take over the signature
        // of the RC71.
        QTest::newRow("RC71 completed: shown, not kept")
            << 53 << "4711" << QByteArray(R"({"sr_id":"4711","status":"completed","completed_at_utc":"2025-03-02T15:04:05Z"})")
            << "Status: completed Signed time: 2025-03-02T15:04:05Z" << QDate() << "";
    }
    // Follows one status query from the stored ID to the message and the fields. The command logs
    // in first and then asks for the status with the token just received, hence two answers and
    // two requests.
    void statusShownAndKept()
    {
        QFETCH(int, type);
        QFETCH(QString, storedId);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(QDate, signDate);
        QFETCH(QString, signTime);
        form(type)->setValue("esignRequestId", storedId);
        m_server->queueAnswer(answer(R"({"access_token":"tok-s"})"));
        m_server->queueAnswer(answer(reply));
        const int before = m_server->requestCount();
        m_window->OnGetQuillonFormTime(ENUMTYPE_FORM(type));
        QCOMPARE(m_server->requestCount(), before + 2);
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/signature-requests/4711"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok-s"));
        QCOMPARE(CMessageHook::lastText(), message);
        CTaxData_Form *t183 = form(96);
        // Two invalid dates compare equal, so the rows with an empty QDate check that nothing was
        // stored.
        QCOMPARE(t183->value("signDate").toDate(), signDate);
        QCOMPARE(t183->value("signTime").toString(), signTime);
        // The indicator goes with the date: 1 only when a signed time was kept, otherwise it stays
        // 0 even if the status is "completed".
        QCOMPARE(t183->value("esignIndicator").toInt(), signDate.isValid() ? 1 : 0);
        QCOMPARE(form(53)->value("esignIndicator").toInt(), 0);
        QCOMPARE(form(53)->value("esignDateTime").toString(), QStringLiteral("unchanged"));
    }

    // Nothing is asked without a usable request ID or without an account.
    void nothingSent_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<bool>("account");
        QTest::addColumn<QString>("message");
        const QString notStarted = QStringLiteral("E-Signature request has not been initiated!");
        const QString invalid = QStringLiteral("The E-Signature request ID stored in the return is not valid.");
        QTest::newRow("no ID") << "" << true << notStarted;
        QTest::newRow("blanks only") << "   " << true << notStarted;
        QTest::newRow("another path") << "../filing" << true << invalid;
        QTest::newRow("a query") << "47?status=x" << true << invalid;
        QTest::newRow("no account") << "4711" << false
                                    << "Please enter the email and password of your Quillon account in Preferences "
                                       "first.";
    }
    void nothingSent()
    {
        QFETCH(QString, storedId);
        QFETCH(bool, account);
        QFETCH(QString, message);
        // One missing half of the account is enough; the email stays filled in.
        if (!account)
            m_config.QuillonPswd.clear();
        form(96)->setValue("esignRequestId", storedId);
        const int before = m_server->requestCount();
        m_window->OnGetQuillonFormTime(ENUMTYPE_FORM(96));
        // Not even the log-in goes out, so the ID and the account are both checked before the
        // first request.
        QCOMPARE(m_server->requestCount(), before);
        QCOMPARE(CMessageHook::lastText(), message);
    }

    // The reply has status 200 but no token, which counts as a failed log-in. The command must
    // stop there: one request, no status query, and the T183 unchanged.
    void loginFails()
    {
        form(96)->setValue("esignRequestId", QStringLiteral("4711"));
        m_server->queueAnswer(answer(R"({"error":"denied"})"));
        const int before = m_server->requestCount();
        m_window->OnGetQuillonFormTime(ENUMTYPE_FORM(96));
        QCOMPARE(m_server->requestCount(), before + 1);
        QCOMPARE(m_server->lastRequest().path, QByteArray("/api/user/login"));
        QCOMPARE(CMessageHook::lastText(),
                 QStringLiteral("Log-in to Quillon failed. Please check the account email and password in Preferences."));
        QCOMPARE(form(96)->value("esignIndicator").toInt(), 0);
    }
    // A deployed template's version goes into the settings and the settings
    // table; a refused one changes neither.
    void clientLetterVersionRecorded()
    {
        const QString pdfDir = m_dir.filePath("letter/pdf"), xmlDir = m_dir.filePath("letter/xml");
        QVERIFY(QDir().mkpath(pdfDir) && QDir().mkpath(xmlDir));
        CSqliteDBManager db;
        CString dbFolder = m_dir.filePath("db");
        QVERIFY(QDir().mkpath(dbFolder));
        // openDBFile needs a variable for its second result, which does not matter here.
        bool unused = false;
        QCOMPARE(db.openDBFile(dbFolder, unused), 0);
        // Below the 4 that is offered, so the template counts as newer and is downloaded.
        m_config.CustomizedClientLetter_Ver = 3;
        const QByteArray offer = QStringLiteral(R"({"success":true,"data":[{"template_version":4,)"
                                                R"("template_pdf_url":"%1","template_xml_url":"%2"}]})")
                                     .arg(m_server->url("/l.pdf"), m_server->url("/l.xml"))
                                     .toUtf8();
        // Refused: the PDF is an error page.
        m_server->queueAnswer(answer(R"({"access_token":"tok"})"));
        // The queue follows the four requests of one fetch: log-in, offer, PDF, XML. The XML is
        // asked for although the PDF is bad, so leaving out its answer would upset the order.
        m_server->queueAnswer(answer(offer));
        m_server->queueAnswer(answer("<html>error</html>"));
        m_server->queueAnswer(answer("<letter/>"));
        QCOMPARE(ReturnQuillonCommand::fetchCustomizedClientLetter(pdfDir, xmlDir, &db), 111);
        QCOMPARE(m_config.CustomizedClientLetter_Ver, 3);
        // The starting value is one that no version has. It is still -1 after reading, which shows
        // that the refused template left no entry in the table.
        int stored = -1;
        db.readParameter("CustomizedClientLetter_Ver", stored);
        QCOMPARE(stored, -1);
        QVERIFY(!QFile::exists(pdfDir + "/t1_clientletter_own.pdf"));
        // Deployed.
        m_server->queueAnswer(answer(R"({"access_token":"tok"})"));
        // The same offer serves again: the refusal left version 3 in the settings, so 4 is still
        // newer.
        m_server->queueAnswer(answer(offer));
        m_server->queueAnswer(answer("%PDF-1.4 letter"));
        m_server->queueAnswer(answer("<letter/>"));
        QCOMPARE(ReturnQuillonCommand::fetchCustomizedClientLetter(pdfDir, xmlDir, &db), 100);
        QCOMPARE(m_config.CustomizedClientLetter_Ver, 4);
        // Reads the version back from the table, because the check before it only covers the
        // settings in memory.
        db.readParameter("CustomizedClientLetter_Ver", stored);
        QCOMPARE(stored, 4);
        QVERIFY(QFile::exists(pdfDir + "/t1_clientletter_own.pdf"));
    }
};

// A window is opened here, so the test needs the full application object and not the one without a
// GUI.
QTEST_MAIN(TestQuillonReturn)
#include "tst_quillonreturn.moc"
