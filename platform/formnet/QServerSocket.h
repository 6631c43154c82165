#pragma once
// A small local HTTP listener on the loopback interface. For every connection
// it reads the request line and the header lines and hands that text, with the
// connection, to dataReceived. A receiver answers by writing to the socket;
// when the receivers have returned the connection is closed once everything
// written has gone out. Construction throws std::runtime_error when the port
// cannot be taken. A connection that has not finished within the idle time-out
// (from its start: bringing its head and taking its answer) is dropped, and no
// more than the connection cap are held at once: a connection beyond it is
// closed at once, unread.
#include <QByteArray>
#include <QObject>
#include <QHash>
#include <QSet>
#include <QTcpServer>

class QTcpSocket;

class QServerSocket : public QObject
{
    Q_OBJECT
public:
    explicit QServerSocket(quint16 port, QObject *parent = nullptr);
    ~QServerSocket() override;

    quint16 port() const;
    bool isListening() const;
    void close();

    // Longest request head accepted; a longer one closes the connection unanswered.
    static constexpr int MaxHeadBytes = 64 * 1024;
    static constexpr int DefaultIdleTimeoutMs = 15000;
    static constexpr int DefaultMaxConnections = 32;

    // Applies to connections accepted from then on; values below 1 are ignored.
    void setIdleTimeout(int ms);
    int idleTimeout() const { return m_idleTimeoutMs; }
    void setMaxConnections(int n);
    int maxConnections() const { return m_maxConnections; }
    // Connections held now.
    int connectionCount() const { return int(m_open.size()); }

Q_SIGNALS:
    void dataReceived(QTcpSocket *socket, QByteArray data);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_heads; // partial heads by connection
    QSet<QTcpSocket *> m_answered;         // connections whose request was handed on
    QSet<QTcpSocket *> m_open;             // every connection held
    int m_idleTimeoutMs = DefaultIdleTimeoutMs;
    int m_maxConnections = DefaultMaxConnections;
};
