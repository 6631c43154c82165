#pragma once
// The binary archive of return files and of every form record: big-endian,
// with a pinned stream version (the layout of QDataStream at that version).
// Writing goes through a QDataStream over a device; reading is either from a
// device or, much faster, from bytes held in memory. Reading never trusts a
// count: readCount refuses one that cannot fit in the bytes left.
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <memory>

class QBuffer;

class MyDataStream
{
public:
    static constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

    MyDataStream(QIODevice *device, bool storing);
    // Storing appends to *buffer; loading reads the bytes *buffer holds.
    MyDataStream(QByteArray *buffer, bool storing);
    // Reads the given bytes (shared, not copied).
    explicit MyDataStream(const QByteArray &data);
    ~MyDataStream();
    MyDataStream(const MyDataStream &) = delete;
    MyDataStream &operator=(const MyDataStream &) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // Status: false once a read ran past the end, met corrupt data, or a write failed.
    bool ok() const { return status() == QDataStream::Ok; }
    void setCorrupt() { setStatus(QDataStream::ReadCorruptData); }
    void setReadPastEnd() { setStatus(QDataStream::ReadPastEnd); }
    void setWriteFailed() { setStatus(QDataStream::WriteFailed); }
    QDataStream::Status status() const { return m_mem ? m_status : m_ds.status(); }

    qint64 pos() const;
    bool seek(qint64 pos);
    bool skip(qint64 n);
    qint64 bytesLeft() const;
    bool atEnd() const;
    qint64 peek(char *data, qint64 maxlen) const;

    // Reading from memory: the bytes not yet read, for a reader that decodes
    // a run of values itself (in the layout above) and then moves the cursor
    // to just past what it took, somewhere in [cursor(), end()].
    bool inMemory() const { return m_mem; }
    const char *cursor() const { return m_cur; }
    const char *end() const { return m_end; }
    void moveCursor(const char *to) { m_cur = to; }

    // Reads a count and checks that count * minBytesEach fits in what is left.
    bool readCount(qint32 &count, qint64 minBytesEach = 1);

    MyDataStream &operator<<(qint8 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(quint8 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(qint16 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(quint16 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(qint32 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(quint32 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(qint64 v) { m_ds << v; return *this; }
    MyDataStream &operator<<(double v) { m_ds << v; return *this; }
    MyDataStream &operator<<(bool v) { m_ds << quint8(v ? 1 : 0); return *this; }
    MyDataStream &operator<<(const QString &s) { m_ds << s; return *this; }

    MyDataStream &operator>>(qint8 &v) { return read(v); }
    MyDataStream &operator>>(quint8 &v) { return read(v); }
    MyDataStream &operator>>(qint16 &v) { return read(v); }
    MyDataStream &operator>>(quint16 &v) { return read(v); }
    MyDataStream &operator>>(qint32 &v) { return read(v); }
    MyDataStream &operator>>(quint32 &v) { return read(v); }
    MyDataStream &operator>>(qint64 &v) { return read(v); }
    MyDataStream &operator>>(double &v)
    {
        if (!m_mem) {
            m_ds >> v;
            return *this;
        }
        quint64 bits = 0;
        read(bits);
        std::memcpy(&v, &bits, sizeof v);
        return *this;
    }
    MyDataStream &operator>>(bool &v) { quint8 b = 0; read(b); v = b != 0; return *this; }
    MyDataStream &operator>>(QString &s);

    int writeRawData(const char *data, int len);
    int readRawData(char *data, int len);

private:
    void init();
    void setStatus(QDataStream::Status s);
    // A big-endian integer: from memory directly, otherwise through QDataStream.
    template <class T>
    MyDataStream &read(T &v)
    {
        if (!m_mem) {
            m_ds >> v;
            return *this;
        }
        if (m_end - m_cur < qint64(sizeof(T))) {
            v = 0;
            setStatus(QDataStream::ReadPastEnd);
            return *this;
        }
        v = qFromBigEndian<T>(m_cur);
        m_cur += sizeof(T);
        return *this;
    }

    std::unique_ptr<QBuffer> m_buffer; // of a stream storing into a byte array
    QDataStream m_ds;
    bool m_storing;
    // Reading from memory: the bytes (kept shared) and the cursor in them.
    bool m_mem = false;
    QByteArray m_data;
    const char *m_begin = nullptr;
    const char *m_cur = nullptr;
    const char *m_end = nullptr;
    QDataStream::Status m_status = QDataStream::Ok;
};
