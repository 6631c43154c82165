#pragma once
// The bytes of a barcode's text. Text goes in as Latin-1, one byte per
// character, so the fixed widths of the headers are byte counts too; a
// character outside Latin-1 becomes "?".
#include <QByteArray>
#include <QString>

class CMemoryBlock
{
public:
    void append(const QString &text);
    void append(const QByteArray &bytes) { m_data += bytes; }
    const QByteArray &data() const { return m_data; }
    int size() const { return int(m_data.size()); }
    void clear() { m_data.clear(); }

private:
    QByteArray m_data;
};
