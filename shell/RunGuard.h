#pragma once
// Lets one interactive instance run per user: an 8-byte shared-memory
// segment named after the product title followed by "_crvl". A segment left
// behind by an instance that died is recognised (nobody is attached to it)
// and removed, so a crash never blocks later starts.
#include <QSharedMemory>
#include <QString>

class QObject;

class RunGuard
{
public:
    explicit RunGuard(const QString &key, QObject *parent = nullptr);
    ~RunGuard();
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

    bool tryToRun();          // true when this process may run
    bool isAnotherRunning();  // another live process holds the segment
    void release();

    QString sharedMemoryKey() const { return m_sharedMemKey; }

private:
    QString m_key;
    QString m_sharedMemKey;
    QSharedMemory m_segment;
};
