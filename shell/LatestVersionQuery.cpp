#include "LatestVersionQuery.h"
#include "CWebInfoUtil.h"
#include "TabWndApp.h"
#include <QThread>
#include <utility>

LatestVersionQuery::LatestVersionQuery(QObject *parent) : QObject(parent) {}

LatestVersionQuery::~LatestVersionQuery()
{
    for (const Running &r : std::as_const(m_running)) {
        r.thread->disconnect(this);
        // The flag stops a request that has not begun; quitting the thread
        // ends the event loop a running request waits in.
        r.cancelled->store(true);
        r.thread->quit();
    }
    for (const Running &r : std::as_const(m_running)) {
        r.thread->wait();
        delete r.thread;
    }
}

bool LatestVersionQuery::start()
{
    TabWndApp *app = TabWndApp::getMainApp();
    if (!app || app->getConfig().MODEDEBUG)
        return false;

    struct Result
    {
        int code = -1;
        CString latest;
    };
    auto result = std::make_shared<Result>();
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // The address is read here, on the owner's thread, from the settings.
    const QString url = CWebInfoUtil::infoUrl();
    const int timeout = m_timeoutMs;
    QThread *thread = QThread::create([result, cancelled, url, timeout] {
        if (cancelled->load())
            return;
        CWebInfoUtil query;
        query.setTimeout(timeout);
        result->code = query.getInfoByTwoKeyWords(url, TabWndApp::kVersionQueryKey1, TabWndApp::kVersionQueryKey2,
                                                  result->latest);
    });
    connect(thread, &QThread::finished, this, [this, thread, result] { done(thread, result->code, result->latest); },
            Qt::QueuedConnection);
    m_running.append({thread, cancelled});
    thread->start();
    return true;
}

void LatestVersionQuery::done(QThread *thread, int code, const CString &latest)
{
    for (int i = 0; i < m_running.size(); ++i) {
        if (m_running[i].thread == thread) {
            m_running.removeAt(i);
            break;
        }
    }
    thread->wait();
    delete thread;
    if (TabWndApp *app = TabWndApp::getMainApp())
        app->reportLatestVersion(latest);
    Q_EMIT finished(code, latest);
}
