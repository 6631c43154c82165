#pragma once
// The bytes of a barcode's text. Text goes in as Latin-1, one byte per
// character, so the fixed widths of the headers are byte counts too; a
// character outside Latin-1 becomes "?".
#include <QByteArray>
#include <QString>

class MyDataStream;

class CMemoryBlock
{
public:
    void append(const QString &text);
    void append(const QByteArray &bytes) { m_data += bytes; }
    const QByteArray &data() const { return m_data; }
    int size() const { return int(m_data.size()); }
    void clear() { m_data.clear(); }

    // In an archive a block is its byte count (32 bits) followed by its
    // bytes. False when the archive is not storing or the write failed.
    bool WriteToT1BarcodeArchive(MyDataStream &archive) const;
    // Replaces the bytes with the next block of a loading archive. False,
    // with the block emptied, when the archive is not loading or the block
    // is cut short or its count is bad.
    bool ReadFromT1BarcodeArchive(MyDataStream &archive);

private:
    QByteArray m_data;
};
