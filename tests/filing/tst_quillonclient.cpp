// The document service client against a local HTTPS server: the log-in, the
// filing record's fields in order with the masked S.I.N., the e-delivery
// upload as multipart with the full S.I.N.; "msg1" checked against a digest
// the test works out itself, with the shared text from the settings; the
// signature status and the client-letter template download.
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

#include "CT1AppConfig.h"
#include "QWebClient.h"
#include "QuillonClient.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

namespace {
// Both the client, through settings(), and digest() take the shared text from here, so the two
// sides hash the same bytes. msgKeyFromSettings is the exception and brings its own key with each
// row.
const char *const kKey = "ABCDEFGHIJKL0123456789MN"; // 24 characters

// Appends kKey directly to the text, with no separator, and returns the SHA-256 as 64 lower-case
// hex digits. It calls nothing in the client, so a change in how the client joins or hashes the
// parts shows up as a mismatch in msg1.
QString digest(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text + kKey, QCryptographicHash::Sha256).toHex());
}

// The names of a form body's fields in order, and their values.
QList<QPair<QString, QString>> formFields(const QByteArray &body)
{
    // A list of pairs rather than a map, because a map would sort the names and drop a repeated
    // one; comparing this list catches a wrong order and a duplicate as well as a wrong value.
    QList<QPair<QString, QString>> out;
    for (const QByteArray &pair : body.split('&')) {
        // Only the first equals sign separates name from value, so a value may hold further ones.
        const int eq = pair.indexOf('=');
        // The plus signs become blanks before the percent decoding, not after: "a+b%2Bc" gives "a
        // b+c", while the other order would turn the encoded plus into a blank too. The parameter
        // is a copy because replace() changes it in place.
        auto decode = [](QByteArray b) { return QUrl::fromPercentEncoding(b.replace('+', ' ')); };
        out.append({decode(pair.left(eq)), decode(pair.mid(eq + 1))});
    }
    return out;
}
} // namespace

// One server and one temporary folder serve all the tests, so requests, answers and files carry
// over from one test to the next. The tests therefore compare request counts with a value taken
// just before the call, and the template tests first put the target files into a known state.
class TestQuillonClient : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The certificate files lie in m_dir. Members are destroyed in reverse order of declaration,
    // so the server goes first and the folder holding its files last.
    TestCertificates m_certs;
    // Created in initTestCase, since it needs the paths of certificates that do not exist before
    // then.
    std::unique_ptr<TestTlsServer> m_server;

    // Builds a fresh copy on each call, so a test can clear or switch a field without touching the
    // next one. The server must be running already, because its address is read here.
    QuillonClient::Settings settings() const
    {
        QuillonClient::Settings s;
        // Host and port only: the scheme is cut off, and the client puts the address together
        // itself.
        s.server = QUrl(m_server->url()).authority();
        s.email = "office@example.ca";
        // The letter outside ASCII makes the comparison with basic() depend on how the client
        // encodes the password.
        s.password = "pässword";
        s.msgKey = kKey;
        // Needed for the filing record: with this off sendFilingRecord returns 0 without sending,
        // as the last part of filingRecord shows.
        s.filingReport = true;
        return s;
    }
    QString authority() const { return QUrl(m_server->url()).authority(); }
    // Only names the folder; the tests that expect files in it create it with mkpath first.
    QString pdfFolder() const { return m_dir.filePath(QStringLiteral("engine/pdf")); }
    QString xmlFolder() const { return m_dir.filePath(QStringLiteral("engine/xml")); }
    // The file name under which fetchClientLetter puts the template in place; the name is fixed
    // there and does not follow the download address, such as /t/letter.pdf.
    QString pdfTarget() const { return pdfFolder() + QStringLiteral("/t1_clientletter_own.pdf"); }
    QString xmlTarget() const { return xmlFolder() + QStringLiteral("/t1_clientletter_own.xml"); }
    // A file that cannot be opened gives an empty array, the same as an empty file. The tests
    // compare with non-empty contents, so a missing file still fails them.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // QVERIFY returns from this helper only: a failed open marks the test as failed, but the
    // caller carries on. The file is closed when f goes out of scope, so the contents are complete
    // when the caller continues.
    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The template reply offering version with the two addresses.
    static QByteArray templateReply(int version, const QString &pdfUrl, const QString &xmlUrl)
    {
        // The version is filled in first, then both addresses in one call. The two-argument arg()
        // replaces its markers in a single pass, so a percent sign with a digit inside the first
        // address is not taken for the next marker.
        return QStringLiteral(R"({"success":true,"data":[{"template_version":%1,"template_pdf_url":"%2",)"
                              R"("template_xml_url":"%3"}]})")
            .arg(version)
            .arg(pdfUrl, xmlUrl)
            .toUtf8();
    }
    // Meant for queueAnswer, where one call of the client makes several requests that need
    // different replies. The content type stays at the default of Answer.
    static TestTlsServer::Answer answer(const QByteArray &body, int status = 200)
    {
        TestTlsServer::Answer a;
        a.status = status;
        a.body = body;
        return a;
    }
    // The header value expected for the account in settings(): Base64 over email, colon and
    // password. The account is written out again here, so a change to either place must be made in
    // both.
    QByteArray basic() const { return "Basic " + QByteArray("office@example.ca:pässword").toBase64(); }

private Q_SLOTS:
    // The order matters: the certificates must be made before their paths can be handed to the
    // environment variable and the server, and all of it must be in place before the first client
    // connects. If a check fails here, QtTest runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        QWebClient::setTestMode(true); // the test's own authority is trusted
    }

    // The mask is the first digit, five asterisks and the last three digits: 046454286 becomes 0,
    // *****, 286. For the short number only the first digit remains, since the last three of 1234
    // would give the whole number away. An empty number stays empty and gets no asterisks.
    void maskSin_data()
    {
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("masked");
        QTest::newRow("nine digits") << "046454286" << "0*****286";
        QTest::newRow("short") << "1234" << "1*****";
        QTest::newRow("empty") << "" << "";
    }
    void maskSin()
    {
        QFETCH(QString, sin);
        QFETCH(QString, masked);
        QCOMPARE(QString(QuillonClient::maskSin(sin)), masked);
    }

    // The code comes back as the return value and the token through the parameter: 0 with a token,
    // 99 for a reply without one, 112 when the password is empty.
    void login()
    {
        QuillonClient client(settings());
        m_server->setAnswer(200, R"({"access_token":"tok-1"})", "application/json");
        QString token;
        QCOMPARE(client.login(token), 0);
        QCOMPARE(token, QStringLiteral("tok-1"));
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/user/login"));
        // The log-in sends no Authorization header; the account travels in the form body, starting
        // with the email. A header that was not sent compares equal to an empty array.
        QCOMPARE(r.header("Authorization"), QByteArray());
        QCOMPARE(formFields(r.body).at(0).first, QStringLiteral("email"));
        // The HTTP status is still 200, so the client has to look for the token itself and cannot
        // go by the status.
        m_server->setAnswer(200, R"({"error":"no"})", "application/json");
        QCOMPARE(client.login(token), 99);
        QuillonClient::Settings none = settings();
        none.password.clear();
        QCOMPARE(QuillonClient(none).login(token), 112);
    }

    // Covers the record as sent and the return codes: 0 for a short reply, -99 for one that is too
    // long, -100 for an HTTP error and -1 when the account is missing.
    void filingRecord()
    {
        QuillonClient client(settings());
        // Exactly 200 bytes is the longest reply that passes; the 201 bytes further down give -99.
        // The reply here is nothing but the letter x, so its contents do not decide the result.
        m_server->setAnswer(200, QByteArray(200, 'x'));
        const int before = m_server->requestCount();
        QCOMPARE(client.sendFilingRecord(1, true, "CONF123", "Accepted", "046454286", "Zoë Tremblay", "5145550199"),
                 0);
        QCOMPARE(m_server->requestCount(), before + 1);
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/filing"));
        QCOMPARE(r.header("Authorization"), basic());
        // The text behind msg1 is sw, func, sw with an underscore and form, then licdata:
        // T1VN2024, FLNGRCD, T1VN2024_T1 and 0*****286, joined without separators. The 0 after T1
        // is thus the first digit of the masked number. filed_at is sent although it is empty, and
        // leaving it out would fail the comparison.
        const QList<QPair<QString, QString>> expected = {
            {"licdata", "0*****286"},
            {"sw", "T1VN2024"},
            {"func", "FLNGRCD"},
            {"form", "T1"},
            {"msg1", digest("T1VN2024FLNGRCDT1VN2024_T10*****286")},
            {"taxpayer_name", "Zoë Tremblay"},
            {"taxpayer_phone", "5145550199"},
            {"login_type", "corvella"},
            {"filed_at", ""},
            {"tax_year_end", "2024/12/31"},
            {"status", "30100"},
            {"confirmation_code", "CONF123"},
            {"filing_message", "Accepted"},
        };
        // Compares the whole list, so an added, missing, renamed or moved field fails, not just a
        // wrong value. The name with its ë also proves that the body is percent-encoded UTF-8.
        QCOMPARE(formFields(r.body), expected);

        m_server->setAnswer(200, QByteArray(201, 'x'));
        QCOMPARE(client.sendFilingRecord(1, false, "", "", "046454286", "", ""), -99);
        m_server->setAnswer(500, "down");
        QCOMPARE(client.sendFilingRecord(1, false, "", "", "046454286", "", ""), -100);

        // Not wanted: nothing sent, even without an account.
        QuillonClient::Settings off = settings();
        // The email is cleared as well, to show that the switch is looked at before the account.
        // Once the switch is back on, the same empty email gives -1.
        off.filingReport = false;
        off.email.clear();
        const int count = m_server->requestCount();
        QCOMPARE(QuillonClient(off).sendFilingRecord(1, true, "", "", "046454286", "", ""), 0);
        QCOMPARE(m_server->requestCount(), count);
        off.filingReport = true;
        QCOMPARE(QuillonClient(off).sendFilingRecord(1, true, "", "", "046454286", "", ""), -1);
    }

    // The result is a text for the user, not a code: the message from the reply, or one of two
    // error texts.
    void docDelivery()
    {
        // The blank and the ë in the file name check that such a path can be opened and uploaded.
        const QString pdf = m_dir.filePath(QStringLiteral("Zoë Tremblay.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
        // Closed before the upload, so that the client reads the whole contents and not what is
        // still in the buffer.
        f.close();
        QuillonClient client(settings());
        m_server->setAnswer(200, R"({"message":"Sent."})", "application/json");
        QCOMPARE(client.submitDocDelivery(1, "zoe@example.ca", "046454286", "Zoë", pdf), QStringLiteral("Sent."));
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/signature-requests"));
        QCOMPARE(r.header("Authorization"), basic());
        QVERIFY(r.header("Content-Type").startsWith("multipart/form-data"));
        QVERIFY(r.body.contains("%PDF-1.4 test"));
        QVERIFY(r.body.contains("name=\"document_file\""));
        // The fields in their order, each a part of its own.
        const QStringList names = {"email", "password", "licdata", "expires_in_days", "sw", "func",
                                   "form", "sender_note", "msg1", "login_type"};
        // Each search starts at the previous hit, so a field that comes too early is not found and
        // gives -1, just like a missing one. Starting at 0 with a strict comparison works because
        // a multipart body opens with its boundary, never with a name.
        int at = 0;
        for (const QString &n : names) {
            const int next = r.body.indexOf("name=\"" + n.toUtf8() + "\"", at);
            QVERIFY2(next > at, qPrintable(n));
            at = next;
        }
        // A blank line ends the headers of a part and a line break ends its value, so these
        // patterns match whole values. The 4286, the last four digits, can therefore not be found
        // inside the full 046454286.
        QVERIFY(r.body.contains("\r\n\r\n046454286\r\n"));
        QVERIFY(r.body.contains("\r\n\r\n4286\r\n"));
        QVERIFY(r.body.contains("\r\n\r\nT1GEN\r\n"));
        // Built as in the filing record, but with func DOCDELI, form T1GEN and the unmasked
        // number. Masking it here would give another digest.
        QVERIFY(r.body.contains(digest("T1VN2024DOCDELIT1VN2024_T1GEN046454286").toLatin1()));

        // Valid JSON without a message is still an error, and the raw reply is appended to the
        // text. After an HTTP error the body, here "busy", is left out.
        m_server->setAnswer(200, R"({"ok":true})", "application/json");
        QCOMPARE(client.submitDocDelivery(1, "zoe@example.ca", "046454286", "Zoë", pdf),
                 QStringLiteral("Invalid result returned.{\"ok\":true}"));
        m_server->setAnswer(503, "busy");
        QCOMPARE(client.submitDocDelivery(1, "zoe@example.ca", "046454286", "Zoë", pdf),
                 QStringLiteral("Network query failed, check firewall settings."));
    }

    // The shared text comes from the settings file; without one the
    // built-in placeholder is used.
    void msgKeyFromSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("given in gr_path.ini") << QByteArray("QuillonMsgKey=ZYXWVUTSRQPO9876543210AB\n")
                                              << QByteArray("ZYXWVUTSRQPO9876543210AB");
        QTest::newRow("default") << QByteArray() << QByteArray("QUILLON0MSG0PLACEHOLDER0");
    }
    // Takes the whole way from the file to the request: read, finalize(), settingsFrom(), client,
    // msg1. The account and the switch are set in code after finalize(), so only the server and
    // the key come from the file.
    void msgKeyFromSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, key);
        const QString path = m_dir.filePath(QStringLiteral("gr_path.ini"));
        // Opening for writing empties the file, so the key of the first row is gone when the
        // default row runs.
        writeBytes(path, "QuillonServer=" + authority().toUtf8() + "\n" + ini);
        CT1AppConfig config;
        QVERIFY(config.readConfigFile(path.toUtf8().constData()));
        config.finalize();
        config.QuillonEmail = "office@example.ca";
        config.QuillonPswd = "pässword";
        config.FilingReport = true;
        QuillonClient client(QuillonClient::settingsFrom(config));
        m_server->setAnswer(200, "{}");
        QCOMPARE(client.sendFilingRecord(1, true, "C1", "ok", "046454286", "Zoë Tremblay", ""), 0);
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.header("Authorization"), basic());
        // digest() cannot be used here, as it always appends kKey; this hash takes the key of the
        // row.
        const QString expected = QString::fromLatin1(
            QCryptographicHash::hash("T1VN2024FLNGRCDT1VN2024_T10*****286" + key, QCryptographicHash::Sha256)
                .toHex());
        // Index 4 is the fifth field, where msg1 stands in the order checked by filingRecord.
        QCOMPARE(formFields(r.body).at(4), qMakePair(QStringLiteral("msg1"), expected));
    }

    // Each row pairs a reply with the three results the caller sees: the text, the completed flag
    // and the time. Completed needs both an sr_id and the status "completed"; the time does not
    // affect it.
    void signatureStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<QString>("signedUtc"); // empty: no time kept
        QTest::newRow("completed with its time")
            << 200 << QByteArray(R"({"sr_id":"77","status":"completed","completed_at_utc":"2025-03-02T15:04:05Z"})")
            << "Status: completed Signed time: 2025-03-02T15:04:05Z" << true << "2025-03-02T15:04:05Z";
        // The message repeats the time as it was received, without the Z, while the stored value
        // is read as UTC. Taken as local time it would be off by the zone's offset.
        QTest::newRow("a time without offset is UTC")
            << 200 << QByteArray(R"({"sr_id":"77","status":"completed","completed_at_utc":"2025-03-02T15:04:05"})")
            << "Status: completed Signed time: 2025-03-02T15:04:05" << true << "2025-03-02T15:04:05Z";
        QTest::newRow("completed without time")
            << 200 << QByteArray(R"({"sr_id":"77","status":"completed"})")
            << "Status: completed No signed time is returned." << true << "";
        // Completed stays true although the time is invalid, so a caller that wants to store the
        // time must check signedAt as well.
        QTest::newRow("unreadable time keeps nothing")
            << 200 << QByteArray(R"({"sr_id":"77","status":"completed","completed_at_utc":"yesterday"})")
            << "Status: completed Signed time: yesterday The signed time cannot be read; nothing is stored." << true
            << "";
        QTest::newRow("other status") << 200 << QByteArray(R"({"sr_id":"77","status":"sent"})")
                                      << "Status: sent Signature time is not available." << false << "";
        // The two blanks after the colon are right: the empty status stands between them.
        QTest::newRow("no status") << 200 << QByteArray(R"({"sr_id":"77"})")
                                   << "Status:  Signature time is not available." << false << "";
        QTest::newRow("no request ID in the reply")
            << 200 << QByteArray(R"({"status":"completed"})")
            << "Invalid result returned.{\"status\":\"completed\"}" << false << "";
        QTest::newRow("request failed") << 404 << QByteArray("none")
                                        << "Network query failed, check firewall settings." << false << "";
    }
    void signatureStatus()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, message);
        QFETCH(bool, completed);
        QFETCH(QString, signedUtc);
        m_server->setAnswer(status, reply, "application/json");
        const QuillonClient::SignatureStatus s = QuillonClient(settings()).signatureStatus("tok-9", "4711");
        QCOMPARE(s.message, message);
        QCOMPARE(s.completed, completed);
        // An empty signedUtc demands an invalid time, so a time made up by the client would fail
        // here too.
        QCOMPARE(s.signedAt.isValid(), !signedUtc.isEmpty());
        if (s.signedAt.isValid())
            QCOMPARE(s.signedAt.toUTC(), QDateTime::fromString(signedUtc, Qt::ISODate));
        // Checked for each row, including the failed one, as the request goes out in all of them.
        // The path takes the ID passed in, 4711, and not the 77 of the replies.
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/signature-requests/4711"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok-9"));
    }

    // An ID that is not all digits would change the request's path: none is sent.
    void requestIdMustBeDigits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("parent folder") << "../filing";
        QTest::newRow("query") << "1?x=2";
        QTest::newRow("encoded slash") << "1%2F2";
        QTest::newRow("letters") << "12a";
        QTest::newRow("empty") << "";
        // These characters count as digits in Unicode, and QChar::isDigit() accepts them, so the
        // client has to test for 0 to 9 itself.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("١٢");
    }
    void requestIdMustBeDigits()
    {
        QFETCH(QString, id);
        const int before = m_server->requestCount();
        const QuillonClient::SignatureStatus s = QuillonClient(settings()).signatureStatus("tok", id);
        QCOMPARE(s.message, QStringLiteral("The E-Signature request ID stored in the return is not valid."));
        QVERIFY(!s.completed);
        QCOMPARE(m_server->requestCount(), before);
    }

    // A newer template is fetched, checked and put in place; the request
    // carries the token and the four fields in order.
    void clientLetterDeployed()
    {
        QVERIFY(QDir().mkpath(pdfFolder()) && QDir().mkpath(xmlFolder()));
        // Files left by another test would make the content checks below meaningless, so both are
        // removed first.
        QFile::remove(pdfTarget());
        QFile::remove(xmlTarget());
        // The answers are queued in the order in which the client asks: the offer, the PDF, the
        // XML. Swapped, the XML would arrive as the PDF.
        m_server->queueAnswer(answer(templateReply(3, m_server->url("/t/letter.pdf"), m_server->url("/t/letter.xml"))));
        m_server->queueAnswer(answer("%PDF-1.4 letter"));
        m_server->queueAnswer(answer("<letter><line>Dear client</line></letter>"));
        // Serves twice: as the count to compare with and as the index of the first new request in
        // requests().
        const int before = m_server->requestCount();
        QuillonClient client(settings());
        int offered = -1;
        // Version 2 is deployed and 3 is offered, so the template is installed and the result is
        // 100. The starting value of -1 shows that offered was really written.
        QCOMPARE(client.fetchClientLetter("tok-t", pdfFolder(), xmlFolder(), 2, offered), 100);
        QCOMPARE(offered, 3);
        QCOMPARE(bytesOf(pdfTarget()), QByteArray("%PDF-1.4 letter"));
        QCOMPARE(bytesOf(xmlTarget()), QByteArray("<letter><line>Dear client</line></letter>"));
        const QList<TestTlsServer::Request> all = m_server->requests();
        QCOMPARE(all.size(), before + 3);
        const TestTlsServer::Request r = all.at(before);
        QCOMPARE(r.path, QByteArray("/api/templates/latest"));
        QCOMPARE(r.header("Authorization"), QByteArray("Bearer tok-t"));
        const QList<QPair<QString, QString>> fields = {{"software_name", "T1VN"},
                                                       {"software_version", "2024"},
                                                       {"type", "client_letter"},
                                                       {"version_info_only", "0"}};
        QCOMPARE(formFields(r.body), fields);
        QCOMPARE(all.at(before + 1).path, QByteArray("/t/letter.pdf"));
        QCOMPARE(all.at(before + 2).path, QByteArray("/t/letter.xml"));
        // Nothing is left beside the installed files.
        QCOMPARE(QDir(pdfFolder()).entryList(QDir::Files), QStringList{"t1_clientletter_own.pdf"});
    }

    // The number of requests tells how far the client got: 1 means it stopped at the offer, 2 that
    // the PDF download failed, 3 that both files were fetched and then judged by their contents.
    void clientLetterRefused_data()
    {
        QTest::addColumn<int>("version");   // offered; 5 is deployed
        QTest::addColumn<QString>("pdfUrl"); // "@" stands for the server's own https address
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("requests"); // made in all
        // Nothing to do is a success: 0, with no download. The same version counts as up to date
        // only while the PDF is there; clientLetterMissingIsFetchedAgain covers the other case.
        QTest::newRow("same version, PDF there") << 5 << "@/a.pdf" << QByteArray() << QByteArray() << 0 << 1;
        QTest::newRow("older version") << 4 << "@/a.pdf" << QByteArray() << QByteArray() << 0 << 1;
        // This and the next two rows are refused on the address alone: it must be https and have
        // the host and port of the service. The offer itself is newer, 6 against 5, so the version
        // is not the reason.
        QTest::newRow("plain http") << 6 << "http://127.0.0.1/a.pdf" << QByteArray() << QByteArray() << 111
                                    << 1;
        QTest::newRow("another host") << 6 << "https://templates.example.com/a.pdf" << QByteArray()
                                      << QByteArray() << 111 << 1;
        QTest::newRow("another port") << 6 << "https://127.0.0.1:1/a.pdf" << QByteArray() << QByteArray()
                                      << 111 << 1;
        QTest::newRow("an error page instead of a PDF")
            << 6 << "@/a.pdf" << QByteArray("<html>error</html>") << QByteArray("<x/>") << 111 << 3;
        QTest::newRow("XML that does not parse")
            << 6 << "@/a.pdf" << QByteArray("%PDF-1.7 new") << QByteArray("<x><y></x>") << 111 << 3;
        QTest::newRow("download fails") << 6 << "@/missing.pdf" << QByteArray() << QByteArray() << 106 << 2;
    }
    // Refused templates leave the deployed files as they were.
    void clientLetterRefused()
    {
        QFETCH(int, version);
        QFETCH(QString, pdfUrl);
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, xml);
        QFETCH(int, result);
        QFETCH(int, requests);
        QVERIFY(QDir().mkpath(pdfFolder()) && QDir().mkpath(xmlFolder()));
        // Known contents in both files, so that the end of the test can show that neither was
        // replaced, not even when only one of the downloads was bad.
        writeBytes(pdfTarget(), "%PDF-1.4 deployed");
        writeBytes(xmlTarget(), "<deployed/>");
        pdfUrl.replace(QLatin1String("@"), m_server->url());
        m_server->queueAnswer(answer(templateReply(version, pdfUrl, m_server->url("/a.xml"))));
        // Only the answers the row's requests take are queued.
        if (requests == 2) {
            // The 404 for the PDF ends the fetch and the XML is not asked for, so there is no
            // third answer.
            m_server->queueAnswer(answer("gone", 404));
        } else if (requests == 3) {
            m_server->queueAnswer(answer(pdf));
            m_server->queueAnswer(answer(xml));
        }
        const int before = m_server->requestCount();
        QuillonClient client(settings());
        int offered = -1;
        QCOMPARE(client.fetchClientLetter("tok", pdfFolder(), xmlFolder(), 5, offered), result);
        QCOMPARE(m_server->requestCount(), before + requests);
        QCOMPARE(bytesOf(pdfTarget()), QByteArray("%PDF-1.4 deployed"));
        QCOMPARE(bytesOf(xmlTarget()), QByteArray("<deployed/>"));
        // A result of 0 is no error and needs no text; each other code in the rows must leave one
        // for the user.
        if (result != 0)
            QVERIFY(!client.lastError().isEmpty());
        m_server->setAnswer(200, "{}");
    }

    // The deployed version with its PDF gone is fetched again.
    void clientLetterMissingIsFetchedAgain()
    {
        QVERIFY(QDir().mkpath(pdfFolder()) && QDir().mkpath(xmlFolder()));
        // Version 5 is both deployed and offered, which gives 0 in the first row of
        // clientLetterRefused. Only the missing PDF makes the result 100 here.
        QFile::remove(pdfTarget());
        m_server->queueAnswer(answer(templateReply(5, m_server->url("/b.pdf"), m_server->url("/b.xml"))));
        m_server->queueAnswer(answer("%PDF-1.4 again"));
        m_server->queueAnswer(answer("<again/>"));
        int offered = 0;
        QCOMPARE(QuillonClient(settings()).fetchClientLetter("tok", pdfFolder(), xmlFolder(), 5, offered), 100);
        QCOMPARE(bytesOf(pdfTarget()), QByteArray("%PDF-1.4 again"));
    }

    // Separates a failed request, 106, from an unusable reply, 111. An empty list with success
    // true is neither: no template is offered, so the result is 0.
    void clientLetterReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("request failed") << 500 << QByteArray("{}") << 106;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << 111;
        // The list has an entry, so it is the success flag that decides and not the data.
        QTest::newRow("success false") << 200 << QByteArray(R"({"success":false,"data":[{}]})") << 111;
        QTest::newRow("no success") << 200 << QByteArray(R"({"data":[]})") << 111;
        QTest::newRow("nothing offered") << 200 << QByteArray(R"({"success":true,"data":[]})") << 0;
    }
    void clientLetterReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(int, result);
        // No row offers an address to download from, so a single answer is enough.
        m_server->setAnswer(status, reply, "application/json");
        int offered = 0;
        QCOMPARE(QuillonClient(settings()).fetchClientLetter("tok", pdfFolder(), xmlFolder(), 0, offered), result);
    }
};

// No window is opened, so a QCoreApplication without a display is enough. The moc output is
// included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestQuillonClient)
#include "tst_quillonclient.moc"
