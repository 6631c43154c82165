#include "CMemoryBlock.h"
#include "MyDataStream.h"

void CMemoryBlock::append(const QString &text)
{
    // toLatin1 already gives "?" for what Latin-1 cannot hold.
    m_data += text.toLatin1();
}

bool CMemoryBlock::WriteToT1BarcodeArchive(MyDataStream &archive) const
{
    if (!archive.IsStoring() || !archive.ok())
        return false;
    archive << qint32(m_data.size());
    if (!m_data.isEmpty() && archive.writeRawData(m_data.constData(), int(m_data.size())) != int(m_data.size()))
        archive.setWriteFailed();
    return archive.ok();
}

bool CMemoryBlock::ReadFromT1BarcodeArchive(MyDataStream &archive)
{
    m_data.clear();
    qint32 count = 0;
    if (!archive.IsLoading() || !archive.readCount(count))
        return false;
    QByteArray bytes(count, Qt::Uninitialized);
    if (count > 0 && archive.readRawData(bytes.data(), count) != count) {
        archive.setCorrupt();
        return false;
    }
    m_data = bytes;
    return archive.ok();
}
