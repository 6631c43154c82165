// The document service client against a local HTTPS server: the log-in, the
// filing record's fields in order with the masked S.I.N., and the e-delivery
// upload as multipart with the full S.I.N.; "msg1" checked against a digest
// the test works out itself.
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

#include "QWebClient.h"
#include "QuillonClient.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

namespace {
const char *const kKey = "ABCDEFGHIJKL0123456789MN"; // 24 characters

QString digest(const QByteArray &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text + kKey, QCryptographicHash::Sha256).toHex());
}

// The names of a form body's fields in order, and their values.
QList<QPair<QString, QString>> formFields(const QByteArray &body)
{
    QList<QPair<QString, QString>> out;
    for (const QByteArray &pair : body.split('&')) {
        const int eq = pair.indexOf('=');
        auto decode = [](QByteArray b) { return QUrl::fromPercentEncoding(b.replace('+', ' ')); };
        out.append({decode(pair.left(eq)), decode(pair.mid(eq + 1))});
    }
    return out;
}
} // namespace

class TestQuillonClient : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    TestCertificates m_certs;
    std::unique_ptr<TestTlsServer> m_server;

    QuillonClient::Settings settings() const
    {
        QuillonClient::Settings s;
        s.server = QUrl(m_server->url()).authority();
        s.email = "office@example.ca";
        s.password = "pässword";
        s.msgKey = kKey;
        s.filingReport = true;
        return s;
    }
    QByteArray basic() const { return "Basic " + QByteArray("office@example.ca:pässword").toBase64(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_certs.make(m_dir.filePath("certs")), qPrintable(m_certs.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_certs.caCertPath()));
        m_server = std::make_unique<TestTlsServer>(m_certs.serverCertPath(), m_certs.serverKeyPath());
        QVERIFY(m_server->startServer());
        QWebClient::setTestMode(true); // the test's own authority is trusted
    }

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

    void login()
    {
        QuillonClient client(settings());
        m_server->setAnswer(200, R"({"access_token":"tok-1"})", "application/json");
        QString token;
        QCOMPARE(client.login(token), 0);
        QCOMPARE(token, QStringLiteral("tok-1"));
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/user/login"));
        QCOMPARE(r.header("Authorization"), QByteArray());
        QCOMPARE(formFields(r.body).at(0).first, QStringLiteral("email"));
        m_server->setAnswer(200, R"({"error":"no"})", "application/json");
        QCOMPARE(client.login(token), 99);
        QuillonClient::Settings none = settings();
        none.password.clear();
        QCOMPARE(QuillonClient(none).login(token), 112);
    }

    void filingRecord()
    {
        QuillonClient client(settings());
        m_server->setAnswer(200, QByteArray(200, 'x'));
        const int before = m_server->requestCount();
        QCOMPARE(client.sendFilingRecord(1, true, "CONF123", "Accepted", "046454286", "Zoë Tremblay", "5145550199"),
                 0);
        QCOMPARE(m_server->requestCount(), before + 1);
        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.path, QByteArray("/api/filing"));
        QCOMPARE(r.header("Authorization"), basic());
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
        QCOMPARE(formFields(r.body), expected);

        m_server->setAnswer(200, QByteArray(201, 'x'));
        QCOMPARE(client.sendFilingRecord(1, false, "", "", "046454286", "", ""), -99);
        m_server->setAnswer(500, "down");
        QCOMPARE(client.sendFilingRecord(1, false, "", "", "046454286", "", ""), -100);

        // Not wanted: nothing sent, even without an account.
        QuillonClient::Settings off = settings();
        off.filingReport = false;
        off.email.clear();
        const int count = m_server->requestCount();
        QCOMPARE(QuillonClient(off).sendFilingRecord(1, true, "", "", "046454286", "", ""), 0);
        QCOMPARE(m_server->requestCount(), count);
        off.filingReport = true;
        QCOMPARE(QuillonClient(off).sendFilingRecord(1, true, "", "", "046454286", "", ""), -1);
    }

    void docDelivery()
    {
        const QString pdf = m_dir.filePath(QStringLiteral("Zoë Tremblay.pdf"));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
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
        int at = 0;
        for (const QString &n : names) {
            const int next = r.body.indexOf("name=\"" + n.toUtf8() + "\"", at);
            QVERIFY2(next > at, qPrintable(n));
            at = next;
        }
        QVERIFY(r.body.contains("\r\n\r\n046454286\r\n"));
        QVERIFY(r.body.contains("\r\n\r\n4286\r\n"));
        QVERIFY(r.body.contains("\r\n\r\nT1GEN\r\n"));
        QVERIFY(r.body.contains(digest("T1VN2024DOCDELIT1VN2024_T1GEN046454286").toLatin1()));

        m_server->setAnswer(200, R"({"ok":true})", "application/json");
        QCOMPARE(client.submitDocDelivery(1, "zoe@example.ca", "046454286", "Zoë", pdf),
                 QStringLiteral("Invalid result returned.{\"ok\":true}"));
        m_server->setAnswer(503, "busy");
        QCOMPARE(client.submitDocDelivery(1, "zoe@example.ca", "046454286", "Zoë", pdf),
                 QStringLiteral("Network query failed, check firewall settings."));
    }
};

QTEST_GUILESS_MAIN(TestQuillonClient)
#include "tst_quillonclient.moc"
