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
    // readLine(n) gives at most n - 1 bytes.
    QByteArray line = m_file.readLine(kMaxLine + 1);
    if (line.size() < kMaxLine || line.endsWith('\n') || m_file.atEnd())
        return line;
    cut = true;
    for (;;) {
        const QByteArray rest = m_file.readLine(kMaxLine + 1);
        if (rest.isEmpty() || rest.endsWith('\n'))
            break;
    }
    return line;
}
