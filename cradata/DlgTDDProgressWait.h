#pragma once
// The progress of one CRA download (mode 1 Auto-fill, 2 Express NOA): it
// attaches the download's report sink to the listener and its client, starts
// the sign-in thread (or reads the saved reply the TDDDataFile setting
// names), starts the listener when the sign-in page is open, and shows the
// reports once a second. However it ends, it detaches itself, stops the
// listener and waits for the download's threads before it goes.
#include "CString.h"
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSqlDatabase;
class QThread;
class QTimer;
class TddDownloadSink;
class TddHttpServer;
class TddWebService;
namespace Ui {
class DlgTDDProgressWait;
}

class DlgTDDProgressWait : public QDialog
{
    Q_OBJECT
public:
    DlgTDDProgressWait(short mode, const std::vector<std::string> &sins, QSqlDatabase &db, QWidget *parent);
    ~DlgTDDProgressWait() override;

    int PostMessage(int percent, int code);
    short mode() const { return m_mode; }
    int recordCount() const;
    std::map<std::string, CString> messages() const;
    int shownProgress() const { return m_shownProgress; }

    // The tick of the progress timer and the pause before the dialog closes
    // after the end of a download (1000 and 3000 ms; tests make them short).
    static void setTimings(int tickMs, int closeDelayMs);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private Q_SLOTS:
    void timerTimeout();
    void showStatus(const QString &text);

private:
    void startSignIn();
    void readSavedReply(const QString &path);
    void startDataThread(TddWebService &client);
    // Stops the timer and the listener, detaches from them and waits for the
    // threads; once.
    void finishDownload();

    Ui::DlgTDDProgressWait *ui;
    std::shared_ptr<TddDownloadSink> m_sink;
    int m_shownProgress = -1;
    QTimer *m_timer;
    short m_mode;
    QSqlDatabase &m_db;
    TddHttpServer *m_listener = nullptr;
    std::vector<std::unique_ptr<QThread>> m_threads;
    bool m_started = false;
    bool m_finished = false;

    static int s_tickMs;
    static int s_closeDelayMs;
};
