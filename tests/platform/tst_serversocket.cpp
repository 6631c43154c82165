#include <QtTest>
#include <QTcpSocket>
#include <memory>
#include <stdexcept>
#include <vector>
#include "QServerSocket.h"

namespace {
// Sends the chunks with a pause between them and collects everything the
// server writes until it closes the connection.
QByteArray exchange(quint16 port, const QList<QByteArray> &chunks, bool *closed = nullptr)
{
    QTcpSocket c;
    c.connectToHost(QHostAddress::LocalHost, port);
    if (!c.waitForConnected(5000))
        return "not connected";
    for (const QByteArray &p : chunks) {
        c.write(p);
        c.flush();
        QTest::qWait(30);
    }
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (c.state() == QAbstractSocket::ConnectedState && t.elapsed() < 5000) {
        QTest::qWait(10);
        got += c.readAll();
    }
    got += c.readAll();
    if (closed)
        *closed = c.state() != QAbstractSocket::ConnectedState;
    return got;
}
}

class TestServerSocket : public QObject
{
    Q_OBJECT
private slots:
    void requestHeadIsSignalledOnceWithItsSocket_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QByteArray>("head");
        const QByteArray crlf = "GET /taxdata?t=abcdef HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        QTest::newRow("one chunk") << QList<QByteArray>{crlf} << crlf;
        QTest::newRow("three chunks") << QList<QByteArray>{"GET /taxd", "ata?t=abcdef HTTP/1.1\r\nHost: 127",
                                                           ".0.0.1\r\n\r\n"}
                                      << crlf;
        QTest::newRow("bare line feeds") << QList<QByteArray>{"GET /expnoa?t=%41BCDEFG HTTP/1.1\nHost: x\n\n"}
                                         << QByteArray("GET /expnoa?t=%41BCDEFG HTTP/1.1\nHost: x\n\n");
        QTest::newRow("body is not part of the head")
            << QList<QByteArray>{"POST /x HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody"}
            << QByteArray("POST /x HTTP/1.1\r\nContent-Length: 4\r\n\r\n");
    }

    void requestHeadIsSignalledOnceWithItsSocket()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QByteArray, head);
        QServerSocket server(0);
        QVERIFY(server.isListening());
        QList<QByteArray> heads;
        connect(&server, &QServerSocket::dataReceived, this, [&](QTcpSocket *s, QByteArray data) {
            heads << data;
            const QByteArray body = "Hello from Corvella 2024";
            s->write("HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: "
                     + QByteArray::number(body.size()) + "\n\n" + body);
            s->flush();
        });
        bool closed = false;
        const QByteArray answer = exchange(server.port(), chunks, &closed);
        QCOMPARE(heads, QList<QByteArray>{head});
        QCOMPARE(answer, QByteArray("HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: 24\n\n"
                                    "Hello from Corvella 2024"));
        QVERIFY(closed);
    }

    void unansweredRequestIsClosed()
    {
        QServerSocket server(0);
        int calls = 0;
        connect(&server, &QServerSocket::dataReceived, this, [&](QTcpSocket *, QByteArray) { ++calls; });
        bool closed = false;
        QCOMPARE(exchange(server.port(), {"GET /evvhtsl3527 HTTP/1.1\r\n\r\n"}, &closed), QByteArray());
        QCOMPARE(calls, 1);
        QVERIFY(closed);
    }

    void oversizedHeadIsDroppedUnsignalled()
    {
        QServerSocket server(0);
        int calls = 0;
        connect(&server, &QServerSocket::dataReceived, this, [&](QTcpSocket *, QByteArray) { ++calls; });
        const QByteArray huge = "GET /" + QByteArray(QServerSocket::MaxHeadBytes + 10, 'a');
        bool closed = false;
        exchange(server.port(), {huge}, &closed);
        QVERIFY(closed);
        QCOMPARE(calls, 0);
    }

    void halfOpenConnectionsAreCappedAndTimedOut()
    {
        QServerSocket server(0);
        QCOMPARE(server.maxConnections(), QServerSocket::DefaultMaxConnections);
        QCOMPARE(server.idleTimeout(), QServerSocket::DefaultIdleTimeoutMs);
        server.setMaxConnections(4);
        server.setIdleTimeout(300);
        int calls = 0;
        connect(&server, &QServerSocket::dataReceived, this, [&](QTcpSocket *s, QByteArray) {
            ++calls;
            s->write("HTTP/1.0 200 OK\n\nok");
        });
        // Ten requests whose head never ends.
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        for (int k = 0; k < 10; ++k) {
            clients.push_back(std::make_unique<QTcpSocket>());
            clients.back()->connectToHost(QHostAddress::LocalHost, server.port());
            QVERIFY(clients.back()->waitForConnected(5000));
            clients.back()->write("GET /taxdata HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            clients.back()->flush();
        }
        auto stillOpen = [&] {
            int n = 0;
            for (auto &c : clients) {
                c->waitForReadyRead(0);
                n += c->state() == QAbstractSocket::ConnectedState;
            }
            return n;
        };
        // Four are held, the six beyond the cap are closed at once.
        QTRY_COMPARE_WITH_TIMEOUT(server.connectionCount(), 4, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stillOpen(), 4, 10000);
        // The four are dropped when their time is up, unsignalled.
        QTRY_COMPARE_WITH_TIMEOUT(server.connectionCount(), 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(stillOpen(), 0, 10000);
        QCOMPARE(calls, 0);
        // The server goes on answering whole requests.
        QCOMPARE(exchange(server.port(), {"GET /x HTTP/1.1\r\n\r\n"}), QByteArray("HTTP/1.0 200 OK\n\nok"));
        QCOMPARE(calls, 1);
    }

    void takenPortThrows()
    {
        QServerSocket first(0);
        bool thrown = false;
        try {
            QServerSocket second(first.port());
        } catch (const std::runtime_error &e) {
            thrown = QByteArray(e.what()).contains("127.0.0.1");
        }
        QVERIFY(thrown);
        QVERIFY(first.isListening());
    }

    void closedListenerRefusesConnections()
    {
        auto *server = new QServerSocket(0);
        const quint16 port = server->port();
        delete server;
        QTcpSocket c;
        c.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!c.waitForConnected(2000));
    }
};

QTEST_GUILESS_MAIN(TestServerSocket)
#include "tst_serversocket.moc"
