#include <QtTest>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include "MyWorkerThread.h"
#include "QWebClient.h"
#include "support/TestCertificates.h"
#include "support/TestTlsServer.h"

namespace {
struct Part
{
    QByteArray disposition;
    QByteArray type;
    QByteArray body;
};

// Splits a multipart/form-data body by the boundary of its content type.
QList<Part> splitMultipart(const TestTlsServer::Request &r)
{
    const QByteArray type = r.header("Content-Type");
    const int at = type.indexOf("boundary=");
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    QList<Part> parts;
    const QByteArray sep = "--" + boundary;
    int pos = r.body.indexOf(sep);
    while (pos >= 0) {
        pos += sep.size();
        if (r.body.mid(pos, 2) == "--")
            break;
        const int next = r.body.indexOf("\r\n" + sep, pos);
        if (next < 0)
            break;
        const QByteArray chunk = r.body.mid(pos + 2, next - pos - 2);
        const int headEnd = chunk.indexOf("\r\n\r\n");
        Part p;
        for (const QByteArray &line : chunk.left(headEnd).split('\n')) {
            const QByteArray l = line.trimmed();
            if (l.toLower().startsWith("content-disposition:"))
                p.disposition = l.mid(20).trimmed();
            else if (l.toLower().startsWith("content-type:"))
                p.type = l.mid(13).trimmed();
        }
        p.body = chunk.mid(headEnd + 4);
        parts.append(p);
        pos = next + 2;
    }
    return parts;
}

QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    auto *rng = QRandomGenerator::global();
    for (int i = 0; i < n; ++i)
        b[i] = char(rng->bounded(256));
    b[0] = '\0';
    b[1] = '\r';
    b[2] = '\n';
    return b;
}

// A worker whose job is one form post; it reports the status as progress.
class PostingWorker : public MyWorkerThread
{
public:
    PostingWorker(const QString &url, QObject *parent = nullptr) : MyWorkerThread(parent), m_url(url) {}
    QString reply;
    std::atomic<bool> ok{false};
    std::atomic<bool> skipped{false};

protected:
    void doJob() override
    {
        {
            QMutexLocker l(&m_mutex);
            if (m_bCancelled) {
                skipped = true;
                return;
            }
        }
        QWebClient client(m_url, false);
        client.addQueryItem(QStringLiteral("from"), QStringLiteral("worker"));
        ok = client.post(reply);
        Q_EMIT progressChanged(client.httpStatus());
    }

private:
    QString m_url;
};
}

class TestWebClient : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    TestCertificates m_trusted;
    TestCertificates m_rogue;
    std::unique_ptr<TestTlsServer> m_server;
    std::unique_ptr<TestTlsServer> m_rogueServer;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(m_trusted.make(m_dir.filePath("certs"), "trusted"), qPrintable(m_trusted.error()));
        QVERIFY2(m_rogue.make(m_dir.filePath("certs"), "rogue"), qPrintable(m_rogue.error()));
        qputenv(QWebClient::testCaVariable(), QFile::encodeName(m_trusted.caCertPath()));
        QWebClient::setTestMode(true);
        m_server = std::make_unique<TestTlsServer>(m_trusted.serverCertPath(), m_trusted.serverKeyPath());
        QVERIFY(m_server->startServer());
        m_rogueServer = std::make_unique<TestTlsServer>(m_rogue.serverCertPath(), m_rogue.serverKeyPath());
        QVERIFY(m_rogueServer->startServer());
    }

    void init()
    {
        m_server->setAnswer(200, "ok");
    }

    void cleanupTestCase()
    {
        m_server.reset();
        m_rogueServer.reset();
    }

    void formPostSendsFieldsInOrder_data()
    {
        QTest::addColumn<QString>("credential");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("no credential") << QString() << QString() << QByteArray();
        QTest::newRow("basic") << QString::fromLatin1(QWebClient::basicCredential("a@b.ca", "p:w"))
                               << QString() << QByteArray("Basic YUBiLmNhOnA6dw==");
        QTest::newRow("bearer") << QStringLiteral("tok.123") << QStringLiteral("Bearer")
                                << QByteArray("Bearer tok.123");
    }

    void formPostSendsFieldsInOrder()
    {
        QFETCH(QString, credential);
        QFETCH(QString, scheme);
        QFETCH(QByteArray, authorization);
        m_server->setAnswer(200, "200 20250401\n");
        QWebClient client(m_server->url("/phpproj/corvweb/info/corvellainfo.php"), false);
        client.addQueryItem("kw2", "latest");
        client.addQueryItem("kw1", "QT1NonResi-2024");
        client.addQueryItem("msg", "a&b=c d\xc3\xa9");
        QString reply;
        QVERIFY2(client.post(reply, credential, scheme), qPrintable(client.errorText()));
        QCOMPARE(reply, QStringLiteral("200 20250401\n"));
        QCOMPARE(client.httpStatus(), 200);

        const TestTlsServer::Request r = m_server->lastRequest();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/phpproj/corvweb/info/corvellainfo.php"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(r.body, QByteArray("kw2=latest&kw1=QT1NonResi-2024&msg=a%26b%3Dc%20d%C3%A9"));
        QCOMPARE(r.header("Authorization"), authorization);
    }

    void postFailureLeavesReplyEmpty()
    {
        m_server->setAnswer(403, "refused");
        QWebClient client(m_server->url("/php/fileupload2.php"));
        QString reply = "stale";
        QVERIFY(!client.post(reply, nullptr));
        QVERIFY(reply.isEmpty());
        QCOMPARE(client.httpStatus(), 403);
        QCOMPARE(client.replyBytes(), QByteArray("refused"));
        QVERIFY(!client.errorText().isEmpty());
    }

    void soapPostCarriesContentTypeAndHeaders()
    {
        const QByteArray fault = "<soapenv:Envelope><soapenv:Body><soapenv:Fault><faultstring>bad</faultstring>"
                                 "</soapenv:Fault></soapenv:Body></soapenv:Envelope>";
        m_server->setAnswer(500, fault, "text/xml");
        QWebClient client(m_server->url("/ebci/efes/frrms/ws/services/FileFormService"), false);
        std::string reply;
        const int r = client.postSoapXML("<x>\xc3\xa9</x>", "text/xml; charset=UTF-8", "SOAPAction: \"file\"",
                                         nullptr, reply);
        // A SOAP fault comes with status 500 and still counts as a reply.
        QCOMPARE(r & 0xff, 1);
        QCOMPARE(QByteArray::fromStdString(reply), fault);
        QCOMPARE(client.httpStatus(), 500);
        const TestTlsServer::Request req = m_server->lastRequest();
        QCOMPARE(req.header("Content-Type"), QByteArray("text/xml; charset=UTF-8"));
        QCOMPARE(req.header("SOAPAction"), QByteArray("\"file\""));
        QCOMPARE(req.body, QByteArray("<x>\xc3\xa9</x>"));
    }

    void headerWithLineBreakIsNotSent()
    {
        const int before = m_server->requestCount();
        QWebClient client(m_server->url("/soap"), false);
        QString reply;
        QCOMPARE(client.postSoapXML("<x/>", "text/xml", "SOAPAction: a\r\nX-Injected: 1", nullptr, reply), 0);
        QString r2;
        QVERIFY(!client.post(r2, "tok\r\nX-Injected: 1", "Bearer"));
        QCOMPARE(m_server->requestCount(), before);
    }

    void multipartUploadCarriesFileAndFields()
    {
        const QByteArray bytes = randomBytes(70000);
        const QString path = m_dir.filePath("return.pdf");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        m_server->setAnswer(200, "{\"message\":\"sent\"}", "application/json");
        QWebClient client(m_server->url("/api/signature-requests"), path, "return \"1\".pdf", "document_file");
        client.addQueryItem("email", "client@example.ca");
        client.addQueryItem("password", "6789");
        client.addQueryItem("func", "DOCDELI");
        QString reply;
        QVERIFY2(client.post(reply, "Y3JlZA=="), qPrintable(client.errorText()));
        QCOMPARE(reply, QStringLiteral("{\"message\":\"sent\"}"));

        const TestTlsServer::Request r = m_server->lastRequest();
        QVERIFY(r.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QCOMPARE(r.header("Authorization"), QByteArray("Basic Y3JlZA=="));
        const QList<Part> parts = splitMultipart(r);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts[0].disposition, QByteArray("form-data; name=\"email\""));
        QCOMPARE(parts[0].body, QByteArray("client@example.ca"));
        QCOMPARE(parts[1].disposition, QByteArray("form-data; name=\"password\""));
        QCOMPARE(parts[2].body, QByteArray("DOCDELI"));
        // The quote of the file name cannot close the header value.
        QCOMPARE(parts[3].disposition, QByteArray("form-data; name=\"document_file\"; filename=\"return %221%22.pdf\""));
        QCOMPARE(parts[3].body.size(), bytes.size());
        QVERIFY(parts[3].body == bytes);
    }

    void multipartWithMissingFileSendsNothing()
    {
        const int before = m_server->requestCount();
        QWebClient client(m_server->url("/php/fileupload2.php"), m_dir.filePath("none.r24"), "x.r24", "file");
        QString reply;
        QVERIFY(!client.post(reply, nullptr));
        QVERIFY(client.errorText().contains("none.r24"));
        QCOMPARE(m_server->requestCount(), before);
    }

    void downloadIsByteIdentical()
    {
        const QByteArray bytes = randomBytes(300000);
        m_server->setAnswer(200, bytes, "application/pdf");
        const QString target = m_dir.filePath("dl/t1_clientletter_own.pdf");
        QVERIFY(QDir().mkpath(m_dir.filePath("dl")));
        QWebClient client(m_server->url("/files/letter.pdf"));
        QVERIFY2(client.getDownloadFile(m_server->url("/files/letter.pdf?v=3"), target), qPrintable(client.errorText()));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == bytes);
        QCOMPARE(m_server->lastRequest().method, QByteArray("GET"));
        QCOMPARE(m_server->lastRequest().path, QByteArray("/files/letter.pdf?v=3"));
    }

    void failedDownloadLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QByteArray>("location"); // %1: the server's port
        QTest::addColumn<QString>("error");
        QTest::newRow("404, no file before") << false << 404 << false << QByteArray() << "";
        QTest::newRow("404, old file kept") << true << 404 << false << QByteArray() << "";
        QTest::newRow("time-out, old file kept") << true << 200 << true << QByteArray() << "timed out";
        // The body "<partial" is 8 bytes; the limit is set to 7.
        QTest::newRow("larger than the limit, old file kept")
            << true << 200 << false << QByteArray() << "The reply is larger than 7 bytes.";
        // The test certificate holds the name localhost too, so only the
        // rule refuses it.
        QTest::newRow("redirect to another host, old file kept")
            << true << 302 << false << QByteArray("https://localhost:%1/files/letter.xml")
            << "Refused a redirect to another host: https://localhost:%1/files/letter.xml";
    }

    void failedDownloadLeavesNoPartialFile()
    {
        QFETCH(bool, existing);
        QFETCH(int, status);
        QFETCH(bool, silent);
        QFETCH(QByteArray, location);
        QFETCH(QString, error);
        const QByteArray port = QByteArray::number(m_server->port());
        location.replace("%1", port);
        error.replace("%1", QString::fromLatin1(port));
        QTemporaryDir folder;
        const QString target = folder.filePath("t1_clientletter_own.xml");
        if (existing) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old letter");
        }
        TestTlsServer::Answer a;
        a.status = status;
        a.body = "<partial";
        a.silent = silent;
        a.location = location;
        m_server->setAnswer(a);
        const int before = m_server->requestCount();
        QWebClient client(m_server->url("/files/letter.xml"));
        client.setTimeout(400);
        if (error.startsWith("The reply is larger"))
            client.setMaxReplyBytes(7);
        QVERIFY(!client.getDownloadFile(target));
        QCOMPARE(client.timedOut(), silent);
        if (!error.isEmpty())
            QVERIFY2(client.errorText().contains(error), qPrintable(client.errorText()));
        QCOMPARE(m_server->requestCount(), before + 1); // a refused redirect is not followed
        const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        if (existing) {
            QCOMPARE(left, QStringList{"t1_clientletter_own.xml"});
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("old letter"));
        } else {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
        }
    }

    void downloadFollowsARedirectToItsOwnHost()
    {
        TestTlsServer::Answer moved;
        moved.status = 302;
        moved.location = m_server->url("/files/new.xml").toUtf8();
        m_server->queueAnswer(moved);
        m_server->setAnswer(200, "<letter/>");
        QTemporaryDir folder;
        const QString target = folder.filePath("letter.xml");
        QWebClient client(m_server->url("/files/old.xml"));
        QVERIFY2(client.getDownloadFile(target), qPrintable(client.errorText()));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("<letter/>"));
        QCOMPARE(m_server->lastRequest().path, QByteArray("/files/new.xml"));
    }

    void replyLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("ok");
        // The body is 300,000 bytes.
        QTest::newRow("limit 299,999: refused") << qint64(299999) << false;
        QTest::newRow("limit 300,000: taken") << qint64(300000) << true;
    }

    void replyLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(bool, ok);
        const QByteArray body(300000, 'x');
        m_server->setAnswer(200, body);
        QWebClient client(m_server->url("/api/big"));
        QCOMPARE(client.maxReplyBytes(), QWebClient::kDefaultMaxReplyBytes);
        client.setMaxReplyBytes(limit);
        QString reply;
        QCOMPARE(client.post(reply), ok);
        QCOMPARE(reply.size(), ok ? 300000 : 0);
        QCOMPARE(client.replyBytes().size(), ok ? 300000 : 0);
        if (!ok)
            QCOMPARE(client.errorText(), QString("The reply is larger than 299999 bytes."));

        std::string soap;
        QWebClient soapClient(m_server->url("/soap"));
        soapClient.setMaxReplyBytes(limit);
        QCOMPARE(soapClient.postSoapXML("<x/>", nullptr, nullptr, nullptr, soap), ok ? 1 : 0);
        QCOMPARE(soap.size(), size_t(ok ? 300000 : 0));
    }

    void untrustedCertificateIsRefused_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::newRow("flag false") << false;
        QTest::newRow("flag true") << true;
    }

    void untrustedCertificateIsRefused()
    {
        QFETCH(bool, flag);
        m_rogueServer->setAnswer(200, "should not be read");
        QWebClient client(m_rogueServer->url("/api/user/login"), flag);
        client.addQueryItem("email", "a@b.ca");
        client.addQueryItem("password", "secret");
        QString reply;
        QVERIFY(!client.post(reply));
        QVERIFY(reply.isEmpty());
        QCOMPARE(client.httpStatus(), 0);
        QVERIFY2(client.errorText().contains("certificate", Qt::CaseInsensitive), qPrintable(client.errorText()));
        QCOMPARE(m_rogueServer->requestCount(), 0);

        std::string soap;
        QWebClient soapClient(m_rogueServer->url("/soap"), flag);
        QCOMPARE(soapClient.postSoapXML("<x/>", "text/xml; charset=UTF-8", nullptr, nullptr, soap), 0);
        QCOMPARE(m_rogueServer->requestCount(), 0);
    }

    void testCaIsTrustedOnlyThroughTheEnvironment()
    {
        const QByteArray saved = qgetenv(QWebClient::testCaVariable());
        qunsetenv(QWebClient::testCaVariable());
        const int before = m_server->requestCount();
        QWebClient client(m_server->url("/a"));
        QString reply;
        const bool ok = client.post(reply);
        qputenv(QWebClient::testCaVariable(), saved);
        QVERIFY(!ok);
        QCOMPARE(m_server->requestCount(), before);

        // Outside test mode the variable is not read at all.
        QWebClient::setTestMode(false);
        QWebClient production(m_server->url("/a"));
        const bool reached = production.post(reply);
        QWebClient::setTestMode(true);
        QVERIFY(!reached);
        QVERIFY2(production.errorText().contains("certificate", Qt::CaseInsensitive),
                 qPrintable(production.errorText()));
        QCOMPARE(m_server->requestCount(), before);

        // With the variable back, the same server is reached by name as well.
        QWebClient byName(QStringLiteral("https://localhost:%1/a").arg(m_server->port()));
        QVERIFY2(byName.post(reply), qPrintable(byName.errorText()));
        QCOMPARE(m_server->requestCount(), before + 1);
    }

    void onlyHttpsAddressesAreUsed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("plain http") << QStringLiteral("http://127.0.0.1:%1/x");
        QTest::newRow("no host") << QStringLiteral("https:///x%1");
        QTest::newRow("not an address") << QStringLiteral("127.0.0.1:%1/x");
    }

    void onlyHttpsAddressesAreUsed()
    {
        QFETCH(QString, url);
        const int before = m_server->requestCount();
        QWebClient client(url.arg(m_server->port()), false);
        QString reply;
        QVERIFY(!client.post(reply, "Y3JlZA=="));
        QVERIFY(!client.errorText().isEmpty());
        QCOMPARE(m_server->requestCount(), before);
    }

    void silentServerTimesOut()
    {
        TestTlsServer::Answer a;
        a.silent = true;
        m_server->setAnswer(a);
        QWebClient client(m_server->url("/ebci/awsc/tdd/ws/2024/TaxDataDeliveryService"), false);
        client.setTimeout(500);
        const int before = m_server->requestCount();
        QElapsedTimer t;
        t.start();
        QString reply;
        QCOMPARE(client.postSoapXML("<x/>", "text/xml; charset=UTF-8", nullptr, nullptr, reply), 0);
        // The one request reached the server and the client's own time-out
        // ended it; the wall clock is only a guard against a hang.
        QCOMPARE(m_server->requestCount(), before + 1);
        QVERIFY(t.elapsed() < 60000);
        QVERIFY(client.timedOut());
        QVERIFY(client.errorText().contains("timed out"));
        QVERIFY(reply.isEmpty());
    }

    void worksOnWorkerThread()
    {
        m_server->setAnswer(200, "from server");
        PostingWorker worker(m_server->url("/worker"));
        QSignalSpy progress(&worker, &MyWorkerThread::progressChanged);
        QSignalSpy done(&worker, &MyWorkerThread::finished);
        worker.start();
        QVERIFY(done.wait(10000));
        QVERIFY(worker.wait(5000));
        QVERIFY(worker.ok);
        QCOMPARE(worker.reply, QStringLiteral("from server"));
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toInt(), 200);
        QCOMPARE(m_server->lastRequest().body, QByteArray("from=worker"));

        // A cancelled worker skips its job and still reports that it ended.
        PostingWorker cancelled(m_server->url("/worker"));
        QSignalSpy done2(&cancelled, &MyWorkerThread::finished);
        cancelled.cancel();
        QVERIFY(cancelled.isCancelled());
        cancelled.start();
        QVERIFY(cancelled.wait(5000));
        QVERIFY(cancelled.skipped);
        QCOMPARE(done2.size(), 1);
    }

    void clientIsBoundToItsThread()
    {
        QWebClient client(m_server->url("/a"));
        QString reply;
        QVERIFY(client.post(reply));
        bool second = true;
        QString error;
        std::unique_ptr<QThread> t(QThread::create([&] {
            QString r;
            second = client.post(r);
            error = client.errorText();
        }));
        t->start();
        QVERIFY(t->wait(10000));
        QVERIFY(!second);
        QVERIFY(error.contains("thread"));
    }

    void listMembership_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact") << "r24" << true << true;
        QTest::newRow("other case, ignoring case") << "R24" << false << true;
        QTest::newRow("other case, with case") << "R24" << true << false;
        QTest::newRow("part of an entry") << "r2" << false << false;
    }

    void listMembership()
    {
        QFETCH(QString, text);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, found);
        QStringList list{"r22", "r24"};
        QCOMPARE(MyWorkerThread::checkStrInStrList(text, list, caseSensitive), found);
    }
};

QTEST_GUILESS_MAIN(TestWebClient)
#include "tst_webclient.moc"
