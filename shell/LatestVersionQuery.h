#pragma once
// Asks the maker's web server for the latest release of this edition without
// holding the caller back: the request runs on a worker thread of its own and
// the answer comes back to the owner's thread, where a newer release is
// announced. Each start() makes one request; a server that does not answer
// ends the request after timeoutMs(). Destroying the object cancels the
// requests still running and waits for their threads, so no answer arrives
// after its owner is gone.
#include "CString.h"
#include <QList>
#include <QObject>
#include <atomic>
#include <memory>

class QThread;

class LatestVersionQuery : public QObject
{
    Q_OBJECT
public:
    // Time allowed to a server that accepts the request but does not answer.
    static constexpr int kSilentServerTimeoutMs = 5000;

    explicit LatestVersionQuery(QObject *parent = nullptr);
    ~LatestVersionQuery() override;

    // Starts one request, unless the program runs in its test mode. Returns
    // at once; false when nothing was started.
    bool start();
    int runningCount() const { return m_running.size(); }
    void setTimeoutMs(int ms) { m_timeoutMs = ms > 0 ? ms : kSilentServerTimeoutMs; }
    int timeoutMs() const { return m_timeoutMs; }

Q_SIGNALS:
    // A request ended (answered, failed or timed out), after any message.
    void finished(int code, const QString &latest);

private:
    struct Running
    {
        QThread *thread = nullptr;
        std::shared_ptr<std::atomic<bool>> cancelled;
    };
    void done(QThread *thread, int code, const CString &latest);

    QList<Running> m_running;
    int m_timeoutMs = kSilentServerTimeoutMs;
};
