/*
 * Runs one download behind a progress bar. Showing the dialog attaches m_sink to the listener and
 * starts the sign-in thread, or reads a saved reply instead; the data thread starts when the
 * listener calls the data starter. Reports collect in the sink, and timerTimeout polls it and
 * moves the dialog from step to step. Closing, done and destruction all go through finishDownload,
 * which must end the threads before the dialog's members go.
 */
#include "DlgTDDProgressWait.h"
#include "AppServices.h"
#include "CT1AppConfig.h"
#include "TddDownloadSink.h"
#include "TddHttpServer.h"
#include "TddWebService.h"
#include "ThreadTDDGetData.h"
#include "ThreadTDDGetWebAuth.h"
#include "ui_DlgTDDProgressWait.h"
#include <QCloseEvent>
#include <QTimer>
#include <algorithm>

int DlgTDDProgressWait::s_tickMs = 1000;
int DlgTDDProgressWait::s_closeDelayMs = 3000;

// The tick is read when a dialog is built and the delay when a download ends, so a new tick does
// not reach an existing dialog.
void DlgTDDProgressWait::setTimings(int tickMs, int closeDelayMs)
{
    s_tickMs = tickMs;
    s_closeDelayMs = closeDelayMs;
}

namespace {
QStringList toList(const std::vector<std::string> &sins)
{
    QStringList out;
    for (const std::string &s : sins)
        out << QString::fromStdString(s);
    return out;
}
} // namespace

DlgTDDProgressWait::DlgTDDProgressWait(short mode, const std::vector<std::string> &sins, QSqlDatabase &db,
                                       QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgTDDProgressWait),
      m_sink(std::make_shared<TddDownloadSink>(mode, toList(sins))), m_timer(new QTimer(this)), m_mode(mode),
      m_db(db)
{
    ui->setupUi(this);
    setWindowTitle(mode == 1 ? tr("Auto-Fill Return Progress") : tr("View NOA Progress"));
    // Queued, so that a status sent from a worker thread is shown on the dialog's own thread,
    // where widgets may be touched.
    connect(m_sink.get(), &TddDownloadSink::statusChanged, this, &DlgTDDProgressWait::showStatus,
            Qt::QueuedConnection);
    m_timer->setInterval(s_tickMs);
    connect(m_timer, &QTimer::timeout, this, &DlgTDDProgressWait::timerTimeout);
    m_timer->start();
}

DlgTDDProgressWait::~DlgTDDProgressWait()
{
    finishDownload();
    delete ui;
}

int DlgTDDProgressWait::PostMessage(int percent, int code)
{
    m_sink->PostMessage(percent, code);
    return 0;
}

int DlgTDDProgressWait::recordCount() const
{
    return m_sink->recordCount();
}

std::map<std::string, CString> DlgTDDProgressWait::messages() const
{
    return m_sink->messages();
}

void DlgTDDProgressWait::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (m_started)
        return;
    m_started = true;
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(std::clamp(m_sink->progress(), 0, 100));
    ui->progressBar->setTextVisible(true);
    ui->progressBar->setFormat(QStringLiteral("Loading..."));
    ui->progressBar->setAlignment(Qt::AlignCenter);

    m_listener = TddHttpServer::getInstance(m_db, m_sink.get());
    TddWebService &client = m_listener->client();
    client.setForWhich("2024", m_mode);
    // finishDownload cancels the client, so a cancel left on it must be lifted before this
    // download uses it.
    client.clearCancel();
    m_listener->setDataStarter([this](TddWebService &c) { startDataThread(c); });
    const QString savedReply = client.config().TDDDataFile;
    if (savedReply.isEmpty())
        startSignIn();
    else
        readSavedReply(savedReply);
}

void DlgTDDProgressWait::startSignIn()
{
    TddWebService &client = m_listener->client();
    // busy with an earlier download: nothing starts, the dialog waits at 0
    if (!client.tryEnterQuery())
        return;
    auto *t = new ThreadTDDGetWebAuth(&client, m_sink);
    m_threads.emplace_back(t);
    t->start(QThread::InheritPriority);
}

void DlgTDDProgressWait::startDataThread(TddWebService &client)
{
    // the listener marked the client busy before calling here
    auto *t = new ThreadTDDGetData(&client, m_sink);
    m_threads.emplace_back(t);
    t->start(QThread::InheritPriority);
}

void DlgTDDProgressWait::readSavedReply(const QString &path)
{
    // the reply is read here instead of asking the CRA; it reports
    // (99, stored + 1000) or (1000, code)
    m_listener->client().readTDDDataFile(path);
}

void DlgTDDProgressWait::showStatus(const QString &text)
{
    ui->lblStatus->setText(text);
}

void DlgTDDProgressWait::timerTimeout()
{
    const int progress = m_sink->progress();
    // An unchanged value is skipped, so a step is not repeated on every tick; at 20 this keeps the
    // listener from being started again and again.
    if (progress == m_shownProgress)
        return;
    if (progress >= 0 && progress <= 98) {
        m_shownProgress = progress;
        ui->progressBar->setValue(progress);
        ui->lblStatus->setText(m_sink->statusText());
        if (progress == 20 && m_listener && !m_listener->isRunning())
            m_listener->startAndListen(AppServices::s_appPurpose == 2 ? TddHttpServer::listenPort() : 46249);
        return;
    }
    // At 99 the sink is moved on to 100. The next tick sees 100, which fits neither range above,
    // and takes the closing steps below without the error text.
    if (progress == 99) {
        m_shownProgress = 99;
        m_sink->setProgress(100);
        ui->lblStatus->setText(m_sink->statusText());
        return;
    }
    m_shownProgress = progress;
    m_timer->stop();
    if (m_listener)
        m_listener->stop();
    if (progress >= 101) {
        m_sink->setStatusText(QStringLiteral("Error happened in auto-fill, please try again later."));
        ui->lblStatus->setText(m_sink->statusText());
    }
    QTimer::singleShot(s_closeDelayMs, this, &QWidget::close);
}

void DlgTDDProgressWait::finishDownload()
{
    if (m_finished)
        return;
    // Set before the work, because QDialog's close handling can call done, which comes back here.
    m_finished = true;
    m_timer->stop();
    // The sink is disabled and the client cancelled before the wait below, so the threads are told
    // to stop before this thread blocks on them. The data starter captures this and must be
    // dropped before the dialog goes.
    m_sink->disable();
    if (m_listener) {
        m_listener->client().cancel();
        m_listener->stop();
        m_listener->setDataStarter(nullptr);
        // no later report reaches this download's sink
        m_listener->setProgressDlg(nullptr);
    }
    // A QThread must not be destroyed while it runs, so each is waited for before clear deletes
    // it.
    for (std::unique_ptr<QThread> &t : m_threads)
        t->wait();
    m_threads.clear();
}

void DlgTDDProgressWait::closeEvent(QCloseEvent *e)
{
    finishDownload();
    QDialog::closeEvent(e);
}

void DlgTDDProgressWait::done(int r)
{
    finishDownload();
    QDialog::done(r);
}
