#include "CBatchListReader.h"
#include "FileUtil.h"

bool CBatchListReader::open(const QString &path)
{
    return openRegularFileForReading(m_file, path, QIODevice::Text);
}

QByteArray CBatchListReader::readLine(bool &cut)
{
    cut = false;
    if (!m_file.isOpen())
        return QByteArray();
    // Into one buffer kept from line to line: readLine(n) of a QByteArray
    // would make room for n bytes at every line. At most n - 1 bytes are read.
    if (m_buffer.size() != kMaxLine + 1)
        m_buffer.resize(kMaxLine + 1);
    const qint64 n = m_file.readLine(m_buffer.data(), kMaxLine + 1);
    QByteArray line = n > 0 ? QByteArray(m_buffer.constData(), qsizetype(n)) : QByteArray();
    if (line.size() < kMaxLine || line.endsWith('\n') || m_file.atEnd())
        return line;
    cut = true;
    for (;;) {
        const qint64 r = m_file.readLine(m_buffer.data(), kMaxLine + 1);
        if (r <= 0 || m_buffer[qsizetype(r - 1)] == '\n')
            break;
    }
    return line;
}
