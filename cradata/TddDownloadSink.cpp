/*
 * Collects the progress of a download from whichever thread reports it and makes it available to
 * the dialog. A report updates the stored percent and status under the mutex and is then signalled
 * with its text; the getters take the same mutex and return copies.
 */
#include "TddDownloadSink.h"

TddDownloadSink::TddDownloadSink(short mode, const QStringList &sins) : m_mode(mode), m_sins(sins) {}

QString TddDownloadSink::statusTextFor(int percent, int code, const QString &current)
{
    switch (percent) {
    case 10: return QStringLiteral("Start to token request ...");
    case 20:
        return QStringLiteral("You are about to be redirected to CRA secure server to authorize "
                              "Auto-Fill/Express-NOA ...");
    case 50: return QStringLiteral("Start to receive data ...");
    case 99:
        // Codes from 1000 up carry the record count: 1003 reads as 3 records, while 7 reads as 0.
        return QStringLiteral("%1 record(s) saved into tax data locally (%2).")
            .arg(code >= 1000 ? code - 1000 : 0)
            .arg(code);
    case 1000:
        if (code == 100)
            return QStringLiteral("initial web service handshake failed, code = %1").arg(100);
        return QStringLiteral("some error occured, code = %1").arg(code);
    default: break;
    }
    // Reached for 101 and above except 1000, which the switch has already answered. Other
    // percents, such as 25, keep the current text.
    if (percent >= 101)
        return QStringLiteral("some unpected error occured, code = %1 - %2.").arg(percent).arg(code);
    return current;
}

void TddDownloadSink::PostMessage(int percent, int code)
{
    QString text;
    {
        // The lock ends before the signal is emitted. The mutex is not recursive, so a directly
        // connected slot that calls statusText() would otherwise block itself.
        QMutexLocker lock(&m_mutex);
        m_progress = percent;
        m_status = statusTextFor(percent, code, m_status);
        text = m_status;
    }
    // queued to the dialog's status line when it comes from another thread
    Q_EMIT statusChanged(text);
}

void TddDownloadSink::setRecordCount(int count)
{
    QMutexLocker lock(&m_mutex);
    m_recordCount = count;
}

void TddDownloadSink::setMessageForSIN(const QString &sin, const QString &message)
{
    QMutexLocker lock(&m_mutex);
    // A second message for the same key replaces the first.
    m_messages[sin.toStdString()] = message;
}

int TddDownloadSink::progress() const
{
    QMutexLocker lock(&m_mutex);
    return m_progress;
}

void TddDownloadSink::setProgress(int progress)
{
    QMutexLocker lock(&m_mutex);
    m_progress = progress;
}

QString TddDownloadSink::statusText() const
{
    QMutexLocker lock(&m_mutex);
    return m_status;
}

void TddDownloadSink::setStatusText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    // Changes the stored text without emitting statusChanged.
    m_status = text;
}

int TddDownloadSink::recordCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_recordCount;
}

std::map<std::string, CString> TddDownloadSink::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}
