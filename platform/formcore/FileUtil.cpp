#include "FileUtil.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
bool readAll(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}
}

QString loadFileToQString(const QString &path, int, bool *ok)
{
    QByteArray bytes;
    const bool read = readAll(path, bytes);
    if (ok)
        *ok = read;
    if (!read)
        return QString();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

int loadFileToString(const QString &path, std::string &out, int, int)
{
    QByteArray bytes;
    if (!readAll(path, bytes)) {
        out.clear();
        return -1;
    }
    out.assign(bytes.constData(), size_t(bytes.size()));
    return 0;
}

std::string loadFileToString(const QString &path)
{
    std::string s;
    loadFileToString(path, s);
    return s;
}

bool makeFolderExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo fi(path);
    if (fi.exists())
        return fi.isDir();
    return QDir().mkpath(path);
}
