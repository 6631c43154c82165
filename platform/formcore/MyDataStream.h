#pragma once
// The binary archive of return files and of every form record: a QDataStream
// over a device, big-endian, with a pinned stream version. Reading never trusts
// a count: readCount refuses one that cannot fit in the bytes left.
#include <QDataStream>
#include <QIODevice>
#include <QString>

class MyDataStream
{
public:
    static constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_15;

    MyDataStream(QIODevice *device, bool storing);
    MyDataStream(QByteArray *buffer, bool storing);
    ~MyDataStream();
    MyDataStream(const MyDataStream &) = delete;
    MyDataStream &operator=(const MyDataStream &) = delete;

    bool IsStoring() const { return m_storing; }
    bool IsLoading() const { return !m_storing; }

    // Status: false once a read ran past the end, met corrupt data, or a write failed.
    bool ok() const { return m_ds.status() == QDataStream::Ok; }
    void setCorrupt() { if (ok()) m_ds.setStatus(QDataStream::ReadCorruptData); }
    void setWriteFailed() { if (ok()) m_ds.setStatus(QDataStream::WriteFailed); }
    QDataStream::Status status() const { return m_ds.status(); }

    qint64 pos() const;
    bool seek(qint64 pos);
    bool skip(qint64 n);
    qint64 bytesLeft() const;
    bool atEnd() const;
    qint64 peek(char *data, qint64 maxlen) const;
    QIODevice *device() const { return m_ds.device(); }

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

    MyDataStream &operator>>(qint8 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(quint8 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(qint16 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(quint16 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(qint32 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(quint32 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(qint64 &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(double &v) { m_ds >> v; return *this; }
    MyDataStream &operator>>(bool &v) { quint8 b = 0; m_ds >> b; v = b != 0; return *this; }
    MyDataStream &operator>>(QString &s);

    int writeRawData(const char *data, int len);
    int readRawData(char *data, int len);

    QDataStream &qds() { return m_ds; }

private:
    void init();
    QDataStream m_ds;
    bool m_storing;
};
