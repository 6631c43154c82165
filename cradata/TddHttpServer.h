#pragma once
// The local listener that receives the browser when the CRA's sign-in page
// sends it back: the request "GET /taxdata?t=<token>" (or /TAXDATA, /expnoa)
// hands the token to the data-delivery client, answers the browser with a
// short page and starts the data poll on a thread of its own. It listens on
// 127.0.0.1 only, and only while a download's progress dialog waits for the
// browser. A process-wide singleton that owns the one client.
#include "CString.h"
#include "TddWebService.h"
#include <QByteArray>
#include <QObject>
#include <functional>

class QServerSocket;
class QSqlDatabase;
class QTcpSocket;
class TddProgressSink;

class TddHttpServer : public QObject
{
    Q_OBJECT
public:
    // Creates the singleton at the first call; sets the progress sink of the
    // listener and its client to the one given.
    static TddHttpServer *getInstance(QSqlDatabase &db, TddProgressSink *dlg);
    explicit TddHttpServer(QSqlDatabase &db);
    ~TddHttpServer() override;

    void setProgressDlg(TddProgressSink *dlg);
    // Listens on 127.0.0.1 at the port (0: any free port); false when the
    // port cannot be taken, and then the download reports (1000, -30).
    bool startAndListen(int port);
    void stop();
    bool isRunning() const;
    // The port listened on (0 when not listening).
    quint16 port() const;

    // The listener's port: 46248 unless set (tests take a free one).
    static int listenPort();
    static void setListenPort(int port);

    TddWebService &client() { return m_client; }
    // Starts the data poll for an accepted token (by default a thread that
    // runs the client's wsGetDataAtLast); replaceable for tests.
    void setDataStarter(std::function<void(TddWebService &)> starter) { m_starter = std::move(starter); }

public Q_SLOTS:
    void dataReceived(QTcpSocket *socket, QByteArray data);

private:
    void log(const char *msg) const;
    void startDataThread();

    TddWebService m_client;
    CString m_logPath;
    QServerSocket *m_socket = nullptr;
    TddProgressSink *m_dlg = nullptr;
    std::function<void(TddWebService &)> m_starter;

    static TddHttpServer *s_server;
    static int s_port;
};
