#pragma once
// A stand-in for the CRA's filing web services for tests: an HTTPS server on
// 127.0.0.1 (TestTlsServer, its own thread) that answers by path and by what
// the request body holds, with replies shaped like the CRA's: the terms and
// conditions, the T1 NETFILE and EFILE returns, the T1135 statement, the
// T1013 and the PAD submissions. It records every request.
#include "TestTlsServer.h"
#include <QMutex>
#include <QSemaphore>
#include <atomic>
#include <memory>

class FakeCraSoapServer
{
public:
    enum class Terms { WithLink, WithoutLink, NotXml };
    enum class T1135 { Accepted, Refused, Rejection, Fault, NotXml };

    static constexpr const char *kConfirmation = "FT1135-24-0093817";
    static constexpr const char *kRefusedCode = "1103";  // result code 1, error code 103
    static constexpr const char *kTermsLink = "https://www.canada.ca/netfile-terms.html";

    FakeCraSoapServer(const QString &certPath, const QString &keyPath);
    ~FakeCraSoapServer();

    bool start();
    // The value of a host setting that reaches this server ("127.0.0.1:port").
    QString host() const;

    void setTerms(Terms t) { m_terms = t; }
    void setT1135(T1135 t) { m_t1135 = t; }
    // A reply that replaces the canned T1 NETFILE or EFILE reply (empty: the
    // canned one again).
    void setNetfileT1Reply(const QByteArray &body);
    void setEfileReply(const QByteArray &body);
    // While held, each T1 NETFILE request is recorded at once but answered
    // only after releaseT1() (or after 10 seconds).
    void holdT1() { m_holdT1 = true; }
    void releaseT1();
    // The reply to the T1013 or the PAD service in place of the canned one
    // (an empty text: the canned one again).
    void setT1013Reply(const QByteArray &reply);
    void setPadReply(const QByteArray &reply);
    // A reply body wrapped in the SOAP envelope the CRA's services send.
    static QByteArray soapEnvelope(const QByteArray &body);

    QList<TestTlsServer::Request> requests() const { return m_server->requests(); }
    int requestCount() const { return m_server->requestCount(); }

    // The canned replies, as sent.
    static QByteArray termsReply(Terms t);
    static QByteArray t1135Reply(T1135 t);
    static QByteArray netfileT1Reply();
    // A T1 NETFILE processing error: result code 1, error code 214.
    static QByteArray netfileT1RefusedReply();
    static QByteArray efileReply();
    static QByteArray t1013Reply();
    static QByteArray padReply();
    static QByteArray faultReply(const QByteArray &text);

private:
    TestTlsServer::Answer answer(const TestTlsServer::Request &r) const;

    std::unique_ptr<TestTlsServer> m_server;
    Terms m_terms = Terms::WithLink;
    T1135 m_t1135 = T1135::Accepted;
    mutable QMutex m_replyLock; // the replies below are read on the server's thread
    QByteArray m_t1013Reply;
    QByteArray m_padReply;
    QByteArray m_netfileT1Reply, m_efileReply;
    std::atomic<bool> m_holdT1{false};
    mutable QSemaphore m_t1Gate;
};
