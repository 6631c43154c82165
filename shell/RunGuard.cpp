#include "RunGuard.h"
#include <QCryptographicHash>
#include <QDir>
#include <QDebug>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {
QString segmentKey(const QString &key)
{
    const QByteArray bytes = key.toUtf8() + "_crvl";
    return QString::fromLatin1(bytes.constData()); // up to the first zero byte
}

// The lock file of this user and key, beside the segment's key file.
QString lockPath(const QString &segmentKey)
{
    const QByteArray id = QCryptographicHash::hash(segmentKey.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(QDir::tempPath()).filePath(QStringLiteral("crvl_guard_%1_%2.lock").arg(getuid()).arg(QLatin1String(id)));
}

// Attaches and detaches once. Qt removes a segment at the last detach, so
// one left by an owner that died (nobody attached) goes away here, while a
// live owner's stays.
bool probeAndClear(const QString &segmentKey)
{
    QSharedMemory probe(segmentKey);
    if (!probe.attach())
        return false;
    probe.detach();
    return true;
}
}

RunGuard::RunGuard(const QString &key, QObject *parent)
    : m_key(key), m_sharedMemKey(segmentKey(key)), m_segment(m_sharedMemKey, parent), m_lock(lockPath(m_sharedMemKey))
{
    // A running instance holds the lock for hours; only a holder that is
    // gone makes it stale.
    m_lock.setStaleLockTime(0);
}

RunGuard::~RunGuard()
{
    release();
}

bool RunGuard::isAnotherRunning()
{
    if (m_lock.isLocked())
        return false;
    // Read, never taken: a probe that held the lock even for a moment could
    // turn a starting instance away.
    qint64 pid = 0;
    QString host, app;
    if (m_lock.getLockInfo(&pid, &host, &app))
        return pid > 0 && (host.isEmpty() || host == QSysInfo::machineHostName())
               && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
    return false;
}

bool RunGuard::tryToRun()
{
    if (m_lock.isLocked())
        return true;
    // The segment first, so that an instance that holds the lock has its
    // mark too. Its key comes from 16 bits of a key file's inode, so an
    // unrelated segment, or one left by an instance that died, may answer to
    // it, and its own lock can fail while another process probes: it is only
    // the instance's mark, made with a few tries and never the decision.
    for (int round = 0; round < 3 && !m_segment.isAttached(); ++round) {
        probeAndClear(m_sharedMemKey);
        if (m_segment.create(8, QSharedMemory::ReadWrite))
            break;
        if (m_segment.error() == QSharedMemory::AlreadyExists)
            break; // another instance's (the lock below tells) or a stranger's
        QThread::msleep(10);
    }
    if (!m_segment.isAttached())
        qWarning().noquote() << "single-instance guard:" << m_segment.errorString();

    if (m_lock.tryLock(0))
        return true;
    if (m_segment.isAttached())
        m_segment.detach();
    if (m_lock.error() == QLockFile::LockFailedError)
        return false; // a live instance holds it
    // No lock file can be made here (a folder that cannot be written): the
    // guard cannot work, which is no proof of another instance.
    qWarning().noquote() << "single-instance guard: no lock file" << m_lock.fileName();
    return true;
}

void RunGuard::release()
{
    if (m_segment.isAttached())
        m_segment.detach();
    if (m_lock.isLocked())
        m_lock.unlock();
}
