#include "RunGuard.h"
#include <QDebug>

namespace {
QString segmentKey(const QString &key)
{
    const QByteArray bytes = key.toUtf8() + "_crvl";
    return QString::fromLatin1(bytes.constData()); // up to the first zero byte
}
}

RunGuard::RunGuard(const QString &key, QObject *parent)
    : m_key(key), m_sharedMemKey(segmentKey(key)), m_segment(m_sharedMemKey, parent)
{
}

RunGuard::~RunGuard()
{
    if (m_segment.isAttached())
        m_segment.detach();
}

bool RunGuard::isAnotherRunning()
{
    if (m_segment.isAttached())
        return false;
    QSharedMemory probe(m_sharedMemKey);
    if (!probe.attach(QSharedMemory::ReadOnly))
        return false;
    probe.detach();
    return true;
}

bool RunGuard::tryToRun()
{
    if (m_segment.isAttached())
        return true;
    // A segment whose owner died stays behind with nobody attached: attaching
    // and detaching once removes it, and leaves a live owner's segment alone.
    // The second round covers a leftover found only once create() has made
    // the key file again.
    for (int round = 0; round < 2; ++round) {
        {
            QSharedMemory probe(m_sharedMemKey);
            if (probe.attach())
                probe.detach();
        }
        if (m_segment.create(8, QSharedMemory::ReadWrite))
            return true;
        if (m_segment.error() != QSharedMemory::AlreadyExists) {
            // The guard itself cannot work here; that is no proof of another instance.
            qWarning().noquote() << "single-instance guard:" << m_segment.errorString();
            return true;
        }
    }
    return false;
}

void RunGuard::release()
{
    if (m_segment.isAttached())
        m_segment.detach();
}
