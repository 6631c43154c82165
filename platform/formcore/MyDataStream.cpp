#include "MyDataStream.h"
#include <QBuffer>

MyDataStream::MyDataStream(QIODevice *device, bool storing) : m_ds(device), m_storing(storing)
{
    init();
}

MyDataStream::MyDataStream(QByteArray *buffer, bool storing)
    : m_ds(buffer, storing ? QIODevice::WriteOnly : QIODevice::ReadOnly), m_storing(storing)
{
    init();
}

MyDataStream::~MyDataStream() = default;

void MyDataStream::init()
{
    m_ds.setVersion(kStreamVersion);
    m_ds.setByteOrder(QDataStream::BigEndian);
    m_ds.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

qint64 MyDataStream::pos() const
{
    return m_ds.device() ? m_ds.device()->pos() : 0;
}

bool MyDataStream::seek(qint64 p)
{
    if (!m_ds.device() || p < 0 || (m_ds.device()->isReadable() && !m_ds.device()->isSequential() && p > m_ds.device()->size()))
        return false;
    return m_ds.device()->seek(p);
}

bool MyDataStream::skip(qint64 n)
{
    if (n < 0 || n > bytesLeft()) {
        m_ds.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    return m_ds.skipRawData(int(n)) == n;
}

qint64 MyDataStream::bytesLeft() const
{
    QIODevice *d = m_ds.device();
    if (!d)
        return 0;
    if (d->isSequential())
        return d->bytesAvailable();
    return qMax<qint64>(0, d->size() - d->pos());
}

bool MyDataStream::atEnd() const
{
    return m_ds.atEnd();
}

qint64 MyDataStream::peek(char *data, qint64 maxlen) const
{
    return m_ds.device() ? m_ds.device()->peek(data, maxlen) : -1;
}

bool MyDataStream::readCount(qint32 &count, qint64 minBytesEach)
{
    count = 0;
    qint32 n = 0;
    m_ds >> n;
    if (!ok())
        return false;
    if (n < 0 || qint64(n) * qMax<qint64>(minBytesEach, 0) > bytesLeft()) {
        m_ds.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = n;
    return true;
}

MyDataStream &MyDataStream::operator>>(QString &s)
{
    // A string's byte length comes first; refuse one longer than what is left
    // before QDataStream starts allocating for it.
    char len[4];
    if (peek(len, 4) == 4) {
        const quint32 bytes = (quint32(quint8(len[0])) << 24) | (quint32(quint8(len[1])) << 16)
                              | (quint32(quint8(len[2])) << 8) | quint32(quint8(len[3]));
        if (bytes != 0xffffffffu && qint64(bytes) > bytesLeft() - 4) {
            s.clear();
            m_ds.setStatus(QDataStream::ReadPastEnd);
            return *this;
        }
    }
    m_ds >> s;
    if (!ok())
        s.clear();
    return *this;
}

int MyDataStream::writeRawData(const char *data, int len)
{
    return m_ds.writeRawData(data, len);
}

int MyDataStream::readRawData(char *data, int len)
{
    if (len < 0 || len > bytesLeft()) {
        m_ds.setStatus(QDataStream::ReadPastEnd);
        return -1;
    }
    return m_ds.readRawData(data, len);
}
