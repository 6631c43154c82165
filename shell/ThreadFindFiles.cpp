#include "ThreadFindFiles.h"
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>

namespace {
ThreadFindFiles::EntryHook &entryHook()
{
    static ThreadFindFiles::EntryHook hook;
    return hook;
}
}

ThreadFindFiles::ThreadFindFiles(QObject *parent) : MyWorkerThread(parent) {}

ThreadFindFiles::~ThreadFindFiles()
{
    if (isRunning()) {
        cancel();
        wait();
    }
}

void ThreadFindFiles::setFileSuffixForSearch(const QStringList &folders, const QStringList &suffixes)
{
    m_folders = folders;
    m_suffixes = suffixes;
}

QString ThreadFindFiles::statusText() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void ThreadFindFiles::setStatusText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_status = text;
}

void ThreadFindFiles::setEntryHook(EntryHook hook)
{
    entryHook() = std::move(hook);
}

void ThreadFindFiles::run()
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    int seconds = 0;
    const EntryHook hook = entryHook();
    const QString searching =
        QStringLiteral("search ") + m_suffixes.join(QLatin1Char(',')) + QStringLiteral(" from ") +
        m_folders.join(QLatin1Char(','));
    // A folder inside another one searched is met twice: its files are listed once per search.
    QSet<QString> listed;
    for (const QString &folder : std::as_const(m_folders)) {
        if (isCancelled())
            break;
        setStatusText(searching);
        Q_EMIT progressChanged(seconds);
        // Symbolic links are neither listed nor followed; hidden folders are not entered.
        QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (hook)
                hook(this, path);
            if (isCancelled()) {
                Q_EMIT finished();
                return;
            }
            const QFileInfo info = it.fileInfo();
            if (checkStrInStrList(info.suffix(), m_suffixes, false)) {
                const QString full = QDir::cleanPath(info.absoluteFilePath());
                if (!listed.contains(full)) {
                    listed.insert(full);
                    Q_EMIT fileFound(full);
                }
            }
            const qint64 now = clock.elapsed();
            if (now - lastReport >= kReportEveryMs) {
                setStatusText(QStringLiteral("looking ") + path);
                seconds = int(now / 1000);
                Q_EMIT progressChanged(seconds);
                lastReport = now;
            }
        }
    }
    Q_EMIT finished();
}
