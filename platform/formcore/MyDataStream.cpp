/*
 * Reads and writes binary data in one of two modes. Device mode passes the work to a QDataStream;
 * memory mode reads a byte array directly through a cursor between m_begin and m_end and cannot
 * write. Each mode keeps its own status, and the first error stays. Counts and lengths are checked
 * against bytesLeft() before they are used.
 */
#include "MyDataStream.h"
#include <QBuffer>

MyDataStream::MyDataStream(QIODevice *device, bool storing) : m_ds(device), m_storing(storing)
{
    init();
}

MyDataStream::MyDataStream(QByteArray *buffer, bool storing) : m_storing(storing)
{
    if (storing) {
        // The buffer writes straight into the caller's array, which must outlive the stream.
        m_buffer = std::make_unique<QBuffer>(buffer);
        m_buffer->open(QIODevice::WriteOnly);
        m_ds.setDevice(m_buffer.get());
        init();
        return;
    }
    init();
    m_mem = true;
    // The cursor points into m_data, so this copy keeps the bytes alive and must be set before the
    // pointers are taken.
    m_data = buffer ? *buffer : QByteArray();
    m_begin = m_cur = m_data.constData();
    m_end = m_begin + m_data.size();
}

MyDataStream::MyDataStream(const QByteArray &data) : m_storing(false), m_mem(true), m_data(data)
{
    init();
    m_begin = m_cur = m_data.constData();
    m_end = m_begin + m_data.size();
}

MyDataStream::~MyDataStream() = default;

void MyDataStream::init()
{
    // Fixed settings keep the byte layout independent of the defaults of the Qt version in use.
    m_ds.setVersion(kStreamVersion);
    m_ds.setByteOrder(QDataStream::BigEndian);
    m_ds.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void MyDataStream::setStatus(QDataStream::Status s)
{
    if (!ok())
        return;
    if (m_mem)
        m_status = s;
    else
        m_ds.setStatus(s);
}

qint64 MyDataStream::pos() const
{
    if (m_mem)
        return m_cur - m_begin;
    return m_ds.device() ? m_ds.device()->pos() : 0;
}

bool MyDataStream::seek(qint64 p)
{
    if (m_mem) {
        // A position equal to the size is allowed and means the end.
        if (p < 0 || p > m_end - m_begin)
            return false;
        m_cur = m_begin + p;
        return true;
    }
    if (!m_ds.device() || p < 0 || (m_ds.device()->isReadable() && !m_ds.device()->isSequential() && p > m_ds.device()->size()))
        return false;
    return m_ds.device()->seek(p);
}

bool MyDataStream::skip(qint64 n)
{
    if (n < 0 || n > bytesLeft()) {
        setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    if (m_mem) {
        m_cur += n;
        return true;
    }
    return m_ds.skipRawData(int(n)) == n;
}

qint64 MyDataStream::bytesLeft() const
{
    if (m_mem)
        return m_end - m_cur;
    QIODevice *d = m_ds.device();
    if (!d)
        return 0;
    if (d->isSequential())
        return d->bytesAvailable();
    // A position beyond the device's size counts as nothing left.
    return qMax<qint64>(0, d->size() - d->pos());
}

bool MyDataStream::atEnd() const
{
    return m_mem ? m_cur >= m_end : m_ds.atEnd();
}

qint64 MyDataStream::peek(char *data, qint64 maxlen) const
{
    if (m_mem) {
        const qint64 n = qBound(qint64(0), maxlen, qint64(m_end - m_cur));
        if (n > 0)
            std::memcpy(data, m_cur, size_t(n));
        return n;
    }
    return m_ds.device() ? m_ds.device()->peek(data, maxlen) : -1;
}

bool MyDataStream::readCount(qint32 &count, qint64 minBytesEach)
{
    // Cleared first, so a caller that loops on count after a failure does nothing.
    count = 0;
    qint32 n = 0;
    *this >> n;
    if (!ok())
        return false;
    // With 100 bytes left, a count of 1000 at 8 bytes each needs 8000 and is refused. The 64-bit
    // product cannot wrap as a 32-bit one could.
    if (n < 0 || qint64(n) * qMax<qint64>(minBytesEach, 0) > bytesLeft()) {
        setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = n;
    return true;
}

MyDataStream &MyDataStream::operator>>(QString &s)
{
    // A string's byte length comes first; refuse one longer than what is left
    // before any room is made for it.
    char len[4];
    if (peek(len, 4) == 4) {
        const quint32 bytes = qFromBigEndian<quint32>(len);
        // The 4 length bytes are still unread here, hence the subtraction: a length of 10 with 10
        // bytes left is refused, since only 6 follow it.
        if (bytes != 0xffffffffu && qint64(bytes) > bytesLeft() - 4) {
            s.clear();
            setStatus(QDataStream::ReadPastEnd);
            return *this;
        }
    }
    if (!m_mem) {
        m_ds >> s;
        if (!ok())
            s.clear();
        return *this;
    }
    // The layout QDataStream gives a string: a null one as 0xffffffff, an
    // empty one as 0, otherwise the UTF-16 code units, big-endian.
    quint32 bytes = 0;
    read(bytes);
    if (!ok()) {
        s.clear();
        return *this;
    }
    if (bytes == 0xffffffffu) {
        s = QString();
        return *this;
    }
    // UTF-16 units take two bytes each, so an odd length is corrupt.
    if (bytes & 1) {
        s.clear();
        setStatus(QDataStream::ReadCorruptData);
        return *this;
    }
    if (bytes == 0) {
        s = QLatin1String("");
        return *this;
    }
    const qsizetype units = qsizetype(bytes / 2);
    s.resize(units);
    // The length check at the top already proved that these bytes are there.
    qFromBigEndian<char16_t>(m_cur, units, reinterpret_cast<char16_t *>(s.data()));
    m_cur += bytes;
    return *this;
}

int MyDataStream::writeRawData(const char *data, int len)
{
    // Memory mode is read-only; the status is left as it was.
    if (m_mem)
        return -1;
    return m_ds.writeRawData(data, len);
}

int MyDataStream::readRawData(char *data, int len)
{
    // A short read is refused whole: the cursor stays put and no bytes are copied.
    if (len < 0 || len > bytesLeft()) {
        setStatus(QDataStream::ReadPastEnd);
        return -1;
    }
    if (m_mem) {
        if (len > 0)
            std::memcpy(data, m_cur, size_t(len));
        m_cur += len;
        return len;
    }
    return m_ds.readRawData(data, len);
}
