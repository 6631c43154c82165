#pragma once
// What one download reports, kept apart from its progress dialog so that a
// worker thread still holding it after the dialog has gone reaches a live
// object: the S.I.N. list and mode copied at the start, and, under one lock,
// the progress, the status text, the record count and the messages per
// S.I.N. Each report also goes to the GUI thread as a queued signal. Held by
// shared pointer: the dialog and every thread of the download keep it alive.
#include "TddProgressSink.h"
#include <QMutex>
#include <QObject>
#include <atomic>
#include <map>
#include <string>

class TddDownloadSink : public QObject, public TddProgressSink
{
    Q_OBJECT
public:
    TddDownloadSink(short mode, const QStringList &sins);

    bool isEnabled() const override { return m_enabled; }
    // Stops taking reports (the dialog is closing).
    void disable() { m_enabled = false; }

    void PostMessage(int percent, int code) override;
    QStringList sinList() const override { return m_sins; }
    void setRecordCount(int count) override;
    void setMessageForSIN(const QString &sin, const QString &message) override;

    short mode() const { return m_mode; }
    int progress() const;
    void setProgress(int progress);
    QString statusText() const;
    void setStatusText(const QString &text);
    int recordCount() const;
    std::map<std::string, CString> messages() const;

    // The status line's text after a report; current is the text before it
    // (kept for the percents that have no text of their own).
    static QString statusTextFor(int percent, int code, const QString &current);

Q_SIGNALS:
    void statusChanged(const QString &text);

private:
    const short m_mode;
    const QStringList m_sins;
    std::atomic<bool> m_enabled{true};
    mutable QMutex m_mutex;
    int m_progress = 0;
    QString m_status;
    int m_recordCount = 0;
    std::map<std::string, CString> m_messages;
};
