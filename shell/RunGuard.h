#pragma once
// Lets one interactive instance run per user: the running instance holds a
// lock file of the user in the temporary folder (named after the key) and an
// 8-byte shared-memory segment named after the product title followed by
// "_crvl". The lock file decides: it names the holder's process, so one left
// by an instance that died is taken over at once, and unlike the segment's
// key (made from 16 bits of a key file's inode) it never answers for an
// unrelated segment. A segment left behind is cleared on the next start.
#include <QLockFile>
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
    QLockFile m_lock;
};
