#pragma once
// Base of the worker threads: a QThread with a cancelled flag under a mutex and
// two signals of its own. Note that finished() here is the worker's own signal,
// emitted from run() when the job ends; it hides QThread::finished, which is
// the one that tells that the thread has really stopped (connect to
// &QThread::finished before freeing a worker).
#include <QMutex>
#include <QStringList>
#include <QThread>

class MyWorkerThread : public QThread
{
    Q_OBJECT
public:
    explicit MyWorkerThread(QObject *parent = nullptr);
    ~MyWorkerThread() override;

    // Asks the job to stop; the job reads the flag between its steps.
    void cancel();
    bool isCancelled() const;

    // Whether text is one of the list's entries; caseSensitive false ignores case.
    static bool checkStrInStrList(const QString &text, const QStringList &list, bool caseSensitive);

Q_SIGNALS:
    void progressChanged(int value);
    void finished();

protected:
    // The default run() calls doJob() and then emits finished().
    void run() override;
    virtual void doJob();

    bool m_bCancelled = false;
    mutable QMutex m_mutex;
};
