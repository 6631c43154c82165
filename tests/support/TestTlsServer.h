#pragma once
// A small HTTPS server on 127.0.0.1 for tests, running in a thread of its own.
// It records every request (method, path, headers, body) and answers each with
// a scripted status and body; an answer can also be "silent" (the server reads
// the request and never answers), for time-out tests.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QQueue>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <functional>

class TestTlsServer : public QThread
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path; // with its query
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const; // first of that name, ignoring case
    };
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain";
        bool silent = false;
        QByteArray location; // a Location header line when not empty
    };

    TestTlsServer(const QString &certPath, const QString &keyPath, QObject *parent = nullptr);
    ~TestTlsServer() override;

    // Starts the thread and waits until the server listens; false when it cannot.
    bool startServer();
    void stopServer();
    quint16 port() const { return m_port; }
    QString url(const QString &path = QString()) const;

    // The answer to every request for which no queued answer is left.
    void setAnswer(const Answer &a);
    void setAnswer(int status, const QByteArray &body, const QByteArray &contentType = "text/plain");
    // Answers taken one per request, in order, before the standing one.
    void queueAnswer(const Answer &a);
    // With no queued answer left, the responder (when set) answers each
    // request from what it holds, on the server's thread.
    using Responder = std::function<Answer(const Request &)>;
    void setResponder(Responder responder);

    QList<Request> requests() const;
    Request lastRequest() const;
    int requestCount() const;
    // Number of TLS handshakes the server saw fail.
    int failedHandshakes() const;

protected:
    void run() override;

private:
    friend class TestTlsConnection;
    Answer takeAnswer(const Request &r);
    void record(const Request &r);
    void handshakeFailed();

    QString m_certPath, m_keyPath;
    quint16 m_port = 0;
    QSemaphore m_ready;
    bool m_listening = false;

    mutable QMutex m_mutex;
    QList<Request> m_requests;
    QQueue<Answer> m_queue;
    Answer m_answer;
    Responder m_responder;
    int m_failedHandshakes = 0;
};
