/*
 * Serves scripted HTTPS answers from a thread that runs its own event loop. run() opens the
 * listener and reports back to startServer through a semaphore, then gives each accepted socket a
 * TestTlsConnection. That object collects one request, records it, fetches an answer and closes
 * the connection. The script, the recorded requests and the failure count are shared with the
 * test's thread under m_mutex.
 */
#include "TestTlsServer.h"
#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

QByteArray TestTlsServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

// One accepted connection: reads one request, records it and answers it.
class TestTlsConnection : public QObject
{
public:
    // The connection is a child of its socket and goes with it when the socket is deleted after
    // disconnecting. onRead() is called once directly, because bytes that arrived before the
    // connect would raise no new signal.
    TestTlsConnection(TestTlsServer *server, QSslSocket *socket)
        : QObject(socket), m_server(server), m_socket(socket)
    {
        connect(socket, &QSslSocket::readyRead, this, [this] { onRead(); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        onRead();
    }

private:
    void onRead()
    {
        // One request is served per connection; whatever follows is read and dropped.
        if (m_done) {
            m_socket->readAll();
            return;
        }
        // A request can arrive in several pieces, so the bytes gather in m_buf and each call tries
        // again from there. m_headEnd stays -1 until the blank line ending the headers is seen, so
        // the head is parsed once.
        m_buf += m_socket->readAll();
        if (m_headEnd < 0) {
            const int e = m_buf.indexOf("\r\n\r\n");
            if (e < 0)
                return;
            m_headEnd = e + 4;
            parseHead(m_buf.left(e));
        }
        QByteArray body;
        if (!bodyComplete(body))
            return;
        m_req.body = body;
        m_done = true;
        // Recorded before the answer is chosen, so a responder that asks for requestCount()
        // already finds this request counted, and so does a client that has its reply.
        m_server->record(m_req);
        const TestTlsServer::Answer a = m_server->takeAnswer(m_req);
        // The socket stays open without a reply, so the client runs into its own time-out.
        if (a.silent)
            return;
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " Scripted\r\n";
        out += "Content-Type: " + a.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        if (!a.location.isEmpty())
            out += "Location: " + a.location + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += a.body;
        m_socket->write(out);
        m_socket->disconnectFromHost();
    }

    void parseHead(const QByteArray &head)
    {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        m_req.method = first.value(0);
        m_req.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const int colon = line.indexOf(':');
            // Splits at the first colon only, so "Host: localhost:80" gives the value
            // "localhost:80". Lines without a name before a colon are skipped.
            if (colon > 0)
                m_req.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
    }

    // True once the whole body is in m_buf. False means wait for more bytes, and the next call
    // decodes again from the start of the body.
    bool bodyComplete(QByteArray &body) const
    {
        const QByteArray rest = m_buf.mid(m_headEnd);
        if (m_req.header("Transfer-Encoding").toLower().contains("chunked")) {
            int pos = 0;
            body.clear();
            for (;;) {
                const int eol = rest.indexOf("\r\n", pos);
                if (eol < 0)
                    return false;
                bool ok = false;
                // The size is hexadecimal and may be followed by an extension after ";". For
                // "4\r\nabcd\r\n0\r\n\r\n" the first line ends at 1 and the size is 4, so 9 bytes
                // are needed and the next chunk starts at 9; there the size 0 ends the body.
                const int size = rest.mid(pos, eol - pos).split(';').value(0).trimmed().toInt(&ok, 16);
                if (!ok)
                    return true;
                if (size == 0)
                    return rest.indexOf("\r\n", eol + 2) >= 0;
                if (rest.size() < eol + 2 + size + 2)
                    return false;
                body += rest.mid(eol + 2, size);
                pos = eol + 2 + size + 2;
            }
        }
        // Without the header the length is 0, so a plain GET is complete as soon as its head is.
        const int length = m_req.header("Content-Length").toInt();
        if (rest.size() < length)
            return false;
        body = rest.left(length);
        return true;
    }

    TestTlsServer *m_server;
    QSslSocket *m_socket;
    QByteArray m_buf;
    int m_headEnd = -1;
    bool m_done = false;
    TestTlsServer::Request m_req;
};

TestTlsServer::TestTlsServer(const QString &certPath, const QString &keyPath, QObject *parent)
    : QThread(parent), m_certPath(certPath), m_keyPath(keyPath)
{
}

TestTlsServer::~TestTlsServer()
{
    // The thread must have ended before its QThread object is destroyed, and run() uses members of
    // this class.
    stopServer();
}

bool TestTlsServer::startServer()
{
    if (isRunning())
        return m_listening;
    start();
    // Blocks until run() has set m_listening and m_port, so both can be read here afterwards. When
    // listening failed, run() is returning and wait() lets the thread finish, so a later call can
    // start it again.
    m_ready.acquire();
    if (!m_listening)
        wait();
    return m_listening;
}

void TestTlsServer::stopServer()
{
    if (isRunning()) {
        quit();
        wait();
    }
}

QString TestTlsServer::url(const QString &path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void TestTlsServer::run()
{
    QFile certFile(m_certPath), keyFile(m_keyPath);
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    if (certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly)) {
        conf.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
        conf.setPrivateKey(QSslKey(&keyFile, QSsl::Ec, QSsl::Pem));
    }
    conf.setPeerVerifyMode(QSslSocket::VerifyNone); // clients are not asked for certificates
    // Created inside run() so that the server, its sockets and the lambdas below belong to this
    // thread and its event loop.
    QSslServer server;
    server.setSslConfiguration(conf);
    server.setHandshakeTimeout(10000);
    connect(&server, &QSslServer::pendingConnectionAvailable, &server, [this, &server] {
        while (server.hasPendingConnections()) {
            if (auto *s = qobject_cast<QSslSocket *>(server.nextPendingConnection()))
                new TestTlsConnection(this, s);
        }
    });
    connect(&server, &QSslServer::errorOccurred, &server, [this](QSslSocket *, QAbstractSocket::SocketError) {
        handshakeFailed();
    });
    // Port 0 lets the system pick a free port, which url() then uses. A certificate or key that
    // could not be read is null and keeps the server from listening.
    m_listening = !conf.localCertificate().isNull() && !conf.privateKey().isNull()
                  && server.listen(QHostAddress::LocalHost, 0);
    m_port = m_listening ? server.serverPort() : 0;
    m_ready.release();
    if (!m_listening)
        return;
    exec();
    server.close();
}

void TestTlsServer::setAnswer(const Answer &a)
{
    QMutexLocker l(&m_mutex);
    m_answer = a;
}

void TestTlsServer::setAnswer(int status, const QByteArray &body, const QByteArray &contentType)
{
    Answer a;
    a.status = status;
    a.body = body;
    a.contentType = contentType;
    setAnswer(a);
}

void TestTlsServer::queueAnswer(const Answer &a)
{
    QMutexLocker l(&m_mutex);
    m_queue.enqueue(a);
}

void TestTlsServer::setResponder(Responder responder)
{
    QMutexLocker l(&m_mutex);
    m_responder = std::move(responder);
}

TestTlsServer::Answer TestTlsServer::takeAnswer(const Request &r)
{
    Responder responder;
    {
        QMutexLocker l(&m_mutex);
        if (!m_queue.isEmpty())
            return m_queue.dequeue();
        if (!m_responder)
            return m_answer;
        // Copied under the lock and called after it is released: the mutex is not recursive, so a
        // responder calling requests() or setAnswer() would otherwise block forever.
        responder = m_responder;
    }
    return responder(r);
}

void TestTlsServer::record(const Request &r)
{
    QMutexLocker l(&m_mutex);
    m_requests.append(r);
}

void TestTlsServer::handshakeFailed()
{
    QMutexLocker l(&m_mutex);
    ++m_failedHandshakes;
}

QList<TestTlsServer::Request> TestTlsServer::requests() const
{
    QMutexLocker l(&m_mutex);
    return m_requests;
}

TestTlsServer::Request TestTlsServer::lastRequest() const
{
    QMutexLocker l(&m_mutex);
    return m_requests.isEmpty() ? Request() : m_requests.last();
}

int TestTlsServer::requestCount() const
{
    QMutexLocker l(&m_mutex);
    return int(m_requests.size());
}

int TestTlsServer::failedHandshakes() const
{
    QMutexLocker l(&m_mutex);
    return m_failedHandshakes;
}
