#include "QServerSocket.h"
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace {
// Index just past the blank line that ends the head, or -1.
int headEnd(const QByteArray &b)
{
    const int crlf = b.indexOf("\r\n\r\n");
    const int lf = b.indexOf("\n\n");
    if (crlf < 0 && lf < 0)
        return -1;
    if (crlf < 0)
        return lf + 2;
    if (lf < 0)
        return crlf + 4;
    return qMin(crlf + 4, lf + 2);
}
}

QServerSocket::QServerSocket(quint16 port, QObject *parent)
    : QObject(parent)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(("cannot listen on 127.0.0.1:" + QByteArray::number(port) + ": "
                                  + m_server.errorString().toUtf8())
                                     .toStdString());
    connect(&m_server, &QTcpServer::newConnection, this, &QServerSocket::onNewConnection);
}

QServerSocket::~QServerSocket()
{
    m_server.close();
    const auto sockets = findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTcpSocket *s : sockets) {
        s->disconnect(this);
        delete s;
    }
}

quint16 QServerSocket::port() const
{
    return m_server.serverPort();
}

bool QServerSocket::isListening() const
{
    return m_server.isListening();
}

void QServerSocket::close()
{
    m_server.close();
}

void QServerSocket::setIdleTimeout(int ms)
{
    if (ms > 0)
        m_idleTimeoutMs = ms;
}

void QServerSocket::setMaxConnections(int n)
{
    if (n > 0)
        m_maxConnections = n;
}

void QServerSocket::onNewConnection()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        if (int(m_open.size()) >= m_maxConnections) {
            // Full: the newcomer is closed unread; those held keep their turn.
            s->abort();
            s->deleteLater();
            continue;
        }
        s->setParent(this);
        m_heads.insert(s, QByteArray());
        m_open.insert(s);
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, this, [this, s] {
            m_heads.remove(s);
            m_answered.remove(s);
            m_open.remove(s);
        });
        // A connection that lingers (a head that never ends, an answer never
        // taken) is dropped when its time is up.
        auto *timer = new QTimer(s);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, s, [s] {
            s->abort();
            s->deleteLater();
        });
        timer->start(m_idleTimeoutMs);
        if (s->bytesAvailable() > 0)
            onReadyRead(s);
    }
}

void QServerSocket::onReadyRead(QTcpSocket *socket)
{
    if (m_answered.contains(socket)) {
        socket->readAll(); // one request per connection; what follows its head is not read
        return;
    }
    QByteArray &buf = m_heads[socket];
    buf += socket->readAll();
    const int end = headEnd(buf);
    if ((end < 0 && buf.size() > MaxHeadBytes) || end > MaxHeadBytes) {
        m_answered.insert(socket);
        socket->abort();
        return;
    }
    if (end < 0)
        return;
    const QByteArray head = buf.left(end);
    m_heads.remove(socket);
    m_answered.insert(socket);
    QPointer<QTcpSocket> guard(socket);
    Q_EMIT dataReceived(socket, head);
    if (guard && guard->state() != QAbstractSocket::UnconnectedState)
        guard->disconnectFromHost();
}
