#pragma once
// The finder's worker: walks folders for files with given suffixes. It owns
// copies of the folders and suffixes it was given and hands every path it
// finds to the thread that owns it (fileFound, queued); the model of the
// dialog is never touched here. The status text is read and written under
// the worker's mutex.
#include "MyWorkerThread.h"
#include <QString>
#include <QStringList>
#include <functional>

class ThreadFindFiles : public MyWorkerThread
{
    Q_OBJECT
public:
    explicit ThreadFindFiles(QObject *parent);
    ~ThreadFindFiles() override;

    // The folders to walk, in order, and the suffixes looked for.
    void setFileSuffixForSearch(const QStringList &folders, const QStringList &suffixes);
    QString statusText() const;

    // Called on the worker thread with each entry before it is looked at
    // (tests hold a walk there). Set it before a search starts.
    using EntryHook = std::function<void(ThreadFindFiles *, const QString &)>;
    static void setEntryHook(EntryHook hook);

    // Progress is reported at most this often (milliseconds).
    static constexpr qint64 kReportEveryMs = 5000;

Q_SIGNALS:
    void fileFound(const QString &path);

protected:
    void run() override;

private:
    void setStatusText(const QString &text);

    QStringList m_folders;
    QStringList m_suffixes;
    QString m_status;
};
