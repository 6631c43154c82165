/*
 * Receives the browser's return request, passes its token to the web service client and starts
 * fetching the data on another thread. startAndListen opens the socket, whose signal leads to
 * dataReceived; that parses the request, answers the browser and, for an accepted token, calls
 * startDataThread. The client's in-query mark keeps repeated requests from starting a second
 * fetch. Progress and failures are reported through the client.
 */
#include "TddHttpServer.h"
#include "CT1AppConfig.h"
#include "QServerSocket.h"
#include "TabWndApp.h"
#include "TemplateUtil.h"
#include <QTcpSocket>
#include <QThread>
#include <exception>

TddHttpServer *TddHttpServer::s_server = nullptr;
int TddHttpServer::s_port = 46248;

TddHttpServer *TddHttpServer::getInstance(QSqlDatabase &db, TddProgressSink *dlg)
{
    // The database is used only by the call that creates the instance; later calls just replace
    // the progress sink.
    if (!s_server)
        s_server = new TddHttpServer(db);
    s_server->setProgressDlg(dlg);
    return s_server;
}

TddHttpServer::TddHttpServer(QSqlDatabase &db) : QObject(nullptr), m_client(db)
{
    m_logPath = m_client.logFilePath(1);
}

TddHttpServer::~TddHttpServer()
{
    stop();
    if (s_server == this)
        s_server = nullptr;
}

int TddHttpServer::listenPort()
{
    return s_port;
}

void TddHttpServer::setListenPort(int port)
{
    // Only stores the number; a running listener keeps its port, and startAndListen uses its own
    // argument.
    s_port = port;
}

void TddHttpServer::setProgressDlg(TddProgressSink *dlg)
{
    m_dlg = dlg;
    m_client.setProgressDlg(dlg);
}

void TddHttpServer::log(const char *msg) const
{
    const CString path = m_client.logFilePath(1);
    // An empty path means that nothing is logged.
    if (!path.isEmpty())
        TabWndApp::WriteLogFile(path, msg);
}

bool TddHttpServer::startAndListen(int port)
{
    // Closes any earlier listener first, which frees its port and keeps m_socket from being
    // overwritten while still in use.
    stop();
    try {
        m_socket = new QServerSocket(quint16(port), this);
    } catch (const std::exception &) {
        m_socket = nullptr;
        // nothing will come back: the download ends here
        m_client.postProgressMessage(1000, -30);
        return false;
    }
    connect(m_socket, &QServerSocket::dataReceived, this, &TddHttpServer::dataReceived);
    log("http server up\n");
    return true;
}

void TddHttpServer::stop()
{
    // Makes repeated calls harmless, which startAndListen and the destructor rely on.
    if (!m_socket)
        return;
    log("http server down\n");
    m_socket->close();
    delete m_socket;
    m_socket = nullptr;
}

bool TddHttpServer::isRunning() const
{
    return m_socket != nullptr;
}

quint16 TddHttpServer::port() const
{
    // Asks the socket rather than s_port, so the actual port is returned after listening on port
    // 0.
    return m_socket ? m_socket->port() : 0;
}

namespace {
// The token of a request line "GET <path>?t=<token> HTTP/<version>" for
// exactly one of the return paths; false for any other line.
bool readToken(const QByteArray &request, QByteArray &token, bool &known)
{
    const int eol = request.indexOf('\n');
    // Trimming removes the carriage return that ends an HTTP line. "GET /taxdata?t=abc HTTP/1.1"
    // splits into three parts and yields the token "abc".
    const QByteArray line = (eol < 0 ? request : request.left(eol)).trimmed();
    const QList<QByteArray> parts = line.split(' ');
    known = false;
    if (parts.size() != 3 || parts[0] != "GET" || !parts[2].startsWith("HTTP/"))
        return false;
    const QByteArray target = parts[1];
    const int q = target.indexOf('?');
    const QByteArray path = q < 0 ? target : target.left(q);
    if (path != "/taxdata" && path != "/TAXDATA" && path != "/expnoa")
        return false;
    // Set before the query is examined, so a known path without a token is still reported as known
    // while the result is false.
    known = true;
    const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
    if (!query.startsWith("t="))
        return false;
    // At most 255 bytes of the token are kept.
    token = query.mid(2, 255);
    return true;
}
} // namespace

void TddHttpServer::dataReceived(QTcpSocket *socket, QByteArray data)
{
    try {
        m_client.postProgressMessage(25, 0);
        bool accepted = false;
        QByteArray token;
        bool known = false;
        const bool hasToken = readToken(data, token, known);
        if (known)
            m_client.postProgressMessage(30, 0);
        // The client has the last word: only a result of 0 counts as accepted.
        if (hasToken)
            accepted = m_client.webReturnSetTokenA(token.constData()) == 0;
        const QByteArray firstLine = data.left(data.indexOf('\n'));
        const bool logout = firstLine.contains("/logout");
        if (!known && !logout && data.contains("evvhtsl3527"))
            return;
        QByteArray answer = "HTTP/1.0 200 OK\n";
        QByteArray body;
        if (accepted) {
            m_client.postProgressMessage(40, 0);
            answer += "Content-Type: text/html\n";
            FilingParamMap keys;
            keys["crajsurl"] = m_client.config().TDDWEBSERVER_URLPATH_CRAJS;
            std::string page;
            processTemplatePartInString(QStringLiteral(":/tdd/tdd/tdd_logouthtml.xmt"), keys, page);
            body = QByteArray::fromStdString(page);
        } else {
            answer += "Content-Type: text/plain\n";
            body = logout ? QByteArray("You have logged out of CRA secure session!")
                          : QByteArray("Hello from Corvella 2024");
        }
        // The length is taken from the finished body, and the blank line separates the headers
        // from it.
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\n\n" + body;
        if (socket) {
            socket->write(answer);
            socket->flush();
        }
        // Comes after the answer has been written, so the browser gets its page before the fetch
        // begins. If a query is already running, the page is still sent but no new fetch starts.
        if (accepted && !m_client.isInQuery())
            startDataThread();
    } catch (const std::exception &) {
        log("svr accept exception\n");
        m_client.postProgressMessage(1000, 0);
    }
}

void TddHttpServer::startDataThread()
{
    // marked busy before the thread starts, so that no second poll starts
    m_client.enterInQuery();
    // A replacement starter takes over the whole job, including clearing the in-query mark, which
    // is not done here in that case.
    if (m_starter) {
        m_starter(m_client);
        return;
    }
    // The thread works on a member of this object, so the server must outlive it.
    TddWebService *client = &m_client;
    QThread *t = QThread::create([client] {
        // An exception must not leave the thread function. It is caught and reported as -99, so
        // leaveOutQuery runs after a failure too and a later request can start a new fetch.
        try {
            client->wsGetDataAtLast();
        } catch (const std::exception &) {
            client->postProgressMessage(1000, -99);
        }
        client->leaveOutQuery();
    });
    // The thread object has no other owner and deletes itself once finished.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}
