#include "FileUtil.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Opens path for reading, non-blocking so that a FIFO without a writer
// returns at once, and checks on the descriptor itself that it is a regular
// file, so the file cannot be swapped between the check and the read. The
// descriptor, or -1; st holds what fstat found.
int openRegularFd(const QString &path, struct stat &st)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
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

bool openRegularFileForReading(QFile &file, const QString &path, QIODevice::OpenMode extra)
{
    if (path.isEmpty())
        return false;
    // Qt resources are no files of the system; QFile reads them as usual.
    if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly | extra);
    }
    struct stat st {};
    const int fd = openRegularFd(path, st);
    if (fd < 0)
        return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        ::close(fd);
        return false;
    }
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray &out, bool *tooLarge)
{
    out.clear();
    if (tooLarge)
        *tooLarge = false;
    if (path.isEmpty())
        return false;
    if (path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (file.size() > maxBytes) {
            if (tooLarge)
                *tooLarge = true;
            return false;
        }
        out = file.readAll();
        return true;
    }
    // Non-blocking changes nothing for the reads of a regular file.
    struct stat st {};
    const int fd = openRegularFd(path, st);
    if (fd < 0)
        return false;
    if (st.st_size > maxBytes) {
        ::close(fd);
        if (tooLarge)
            *tooLarge = true;
        return false;
    }
    // Room for the size the file has now and one byte more, so that the
    // read that finds the end needs no second buffer; a file that grows
    // meanwhile is read to its new end.
    qint64 size = qint64(st.st_size) + 1;
    out.resize(qsizetype(size));
    qint64 got = 0;
    for (;;) {
        if (got == size) {
            size *= 2;
            out.resize(qsizetype(size));
        }
        const ssize_t n = ::read(fd, out.data() + got, size_t(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    out.resize(qsizetype(got));
    return true;
}
