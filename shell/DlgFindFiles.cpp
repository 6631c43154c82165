#include "DlgFindFiles.h"
#include "ui_DlgFindFiles.h"
#include "CMessageHook.h"
#include "MainWindow.h"
#include "MyWaitCursor.h"
#include "TabWndApp.h"
#include "ThreadFindFiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

DlgFindFiles::DlgFindFiles(const QString &title, const QString &listFilePath, MainWindow *mainWindow)
    : QDialog(mainWindow), ui(new Ui::DlgFindFiles), m_mainWindow(mainWindow), m_listFilePath(listFilePath)
{
    ui->setupUi(this);
    setWindowTitle(title);
    ui->grpSearchOption->setId(ui->radLastYear, 0);
    ui->grpSearchOption->setId(ui->radCurYear, 1);
    ui->grpSearchOption->setId(ui->radPriorYears, 2);
    loadFromSaveFile();
    ui->listView->setModel(&m_model);
    connect(ui->btnClose, &QPushButton::clicked, this, &DlgFindFiles::on_btnClose);
    connect(ui->btnOpen, &QPushButton::clicked, this, &DlgFindFiles::on_btnOpenReturn);
    connect(ui->btnClear, &QPushButton::clicked, this, &DlgFindFiles::on_btnClearResult);
}

DlgFindFiles::~DlgFindFiles()
{
    stopAndWait();
    delete ui;
}

int DlgFindFiles::loadFromSaveFile()
{
    QFile file(m_listFilePath);
    if (m_listFilePath.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&file);
    int added = 0;
    QString line;
    while (in.readLineInto(&line)) {
        const QString path = line.trimmed();
        if (path.size() < 4)
            continue;
        m_model.appendRow(new QStandardItem(path));
        ++added;
    }
    return added;
}

int DlgFindFiles::saveToSaveFile()
{
    const int rows = m_model.rowCount();
    if (rows == 0)
        return 0;
    MyWaitCursor wait;
    QSaveFile file(m_listFilePath);
    if (m_listFilePath.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
        return -1;
    for (int i = 0; i < rows; ++i)
        file.write((m_model.item(i)->text() + QLatin1Char('\n')).toUtf8());
    return file.commit() ? rows : -1;
}

bool DlgFindFiles::continueIfSearchStopped()
{
    if (!m_worker)
        return true;
    CMessageHook::information(this, TabWndApp::s_appTitle, QStringLiteral("Please stop the search process first"));
    return false;
}

QStringList DlgFindFiles::suffixesForOption(int option)
{
    switch (option) {
    case 0:
        return {QStringLiteral("r23")};
    case 1:
        return {QStringLiteral("r24")};
    case 2:
        return {QStringLiteral("r22"), QStringLiteral("r21"), QStringLiteral("r20")};
    default:
        return {};
    }
}

QStringList DlgFindFiles::searchFolders()
{
    // The product's own folders of this and earlier years first, then the
    // whole home folder and the folder that holds the application data.
    const QString appDataParent =
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QStringList folders{appDataParent + QStringLiteral("/corvella_2022n"),
                        appDataParent + QStringLiteral("/corvella_2022e")};
    for (const char *product : {"corvella", "corvella-efile"})
        for (const char *year : {"2023", "2024"})
            folders << documents + QLatin1Char('/') + QLatin1String(product) + QLatin1Char('/') + QLatin1String(year);
    folders << QDir::homePath() << appDataParent;
    return folders;
}

void DlgFindFiles::on_btnSearch_clicked()
{
    if (m_worker)
        return;
    const QStringList suffixes = suffixesForOption(ui->grpSearchOption->checkedId());
    if (suffixes.isEmpty()) {
        CMessageHook::information(this, QStringLiteral("Warning"),
                                  QStringLiteral("Please choose search file option first!"));
        return;
    }
    m_worker = new ThreadFindFiles(this);
    connect(m_worker, &MyWorkerThread::progressChanged, this, &DlgFindFiles::onProgressChanged,
            Qt::QueuedConnection);
    connect(m_worker, &MyWorkerThread::finished, this, &DlgFindFiles::onThreadFinished, Qt::QueuedConnection);
    connect(m_worker, &ThreadFindFiles::fileFound, this, &DlgFindFiles::onFileFound, Qt::QueuedConnection);
    m_worker->setFileSuffixForSearch(searchFolders(), suffixes);
    m_worker->start(QThread::InheritPriority);
}

void DlgFindFiles::on_btnStop_clicked()
{
    if (m_worker)
        m_worker->cancel();
}

void DlgFindFiles::on_btnClearResult()
{
    if (!continueIfSearchStopped())
        return;
    m_model.removeRows(0, m_model.rowCount());
}

void DlgFindFiles::on_btnOpenReturn()
{
    if (!continueIfSearchStopped())
        return;
    const QModelIndexList selected = ui->listView->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const QString path = selected.first().data().toString();
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        CMessageHook::information(this, TabWndApp::s_appTitle, QStringLiteral("cannot read this file"));
        return;
    }
    // The dialog goes first, so that the return opens over the main window.
    reject();
    if (!m_mainWindow)
        return;
    if (info.suffix().compare(QLatin1String("r24"), Qt::CaseInsensitive) == 0)
        m_mainWindow->openReturnFile(path);
    else
        m_mainWindow->importReturnFile(path);
}

void DlgFindFiles::on_btnClose()
{
    reject();
}

void DlgFindFiles::onProgressChanged(int seconds)
{
    if (!m_worker || sender() != m_worker)
        return;
    m_strStatus = m_worker->statusText();
    ui->lblSearching->setText(QStringLiteral("(%2 seconds) %1").arg(m_strStatus, QString::number(seconds)));
}

void DlgFindFiles::onFileFound(const QString &path)
{
    m_model.appendRow(new QStandardItem(path));
}

void DlgFindFiles::onThreadFinished()
{
    if (!m_worker || sender() != m_worker)
        return;
    m_strStatus = QStringLiteral("search stopped");
    ui->lblSearching->setText(m_strStatus);
    // The worker's own finished() comes from the end of its run: the thread
    // has stopped once wait() returns, and only then is it freed.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    saveToSaveFile();
}

void DlgFindFiles::stopAndWait()
{
    if (!m_worker)
        return;
    m_worker->cancel();
    m_worker->wait();
    // The paths found so far and the end of the search are still queued:
    // they are taken now, so the search ends as a stopped one would.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (m_worker) {
        delete m_worker;
        m_worker = nullptr;
    }
}

void DlgFindFiles::done(int result)
{
    Q_UNUSED(result);
    stopAndWait();
    QDialog::done(QDialog::Rejected);
}
