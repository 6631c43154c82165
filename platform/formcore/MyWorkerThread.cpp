#include "MyWorkerThread.h"

MyWorkerThread::MyWorkerThread(QObject *parent)
    : QThread(parent)
{
}

MyWorkerThread::~MyWorkerThread()
{
    // A worker freed while its job still runs is stopped first, never left running.
    if (isRunning()) {
        cancel();
        wait();
    }
}

void MyWorkerThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_bCancelled = true;
}

bool MyWorkerThread::isCancelled() const
{
    QMutexLocker lock(&m_mutex);
    return m_bCancelled;
}

bool MyWorkerThread::checkStrInStrList(const QString &text, const QStringList &list, bool caseSensitive)
{
    return list.contains(text, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

void MyWorkerThread::run()
{
    doJob();
    Q_EMIT finished();
}

void MyWorkerThread::doJob()
{
}
