#pragma once
// What the application object does without any window: the folders, the run
// log, the settings, the database, the filing logs and the batch result
// mode. The interactive application object (TabWndApp) is one; the batch
// mode runs one on its own under a QCoreApplication, so it loads no widgets.
// Code below the shell reaches the settings through AppServices.h.
#include "AppServices.h"
#include "CSqliteDBManager.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "ReturnFileEntriesModel.h"
#include <QFile>
#include <QList>
#include <QRect>
#include <QSize>
#include <memory>

class QModelIndex;
class QSqlDatabase;

// Recursive folder copy; an existing file is not replaced.
bool copyPath(QString src, QString dst, bool overwrite);

class CAppCore : public AppServices
{
public:
    // The organisation and application names the folders are found by.
    static void setAppIdentity();

    static QString s_appTitle;

    CAppCore();
    virtual ~CAppCore();
    CAppCore(const CAppCore &) = delete;
    CAppCore &operator=(const CAppCore &) = delete;

    int initApp();
    int _initStep65(CString &dbPath);
    bool allow2ndInstance() const { return m_config.Allow2nd; }
    void getStartRectPos(QRect &r) const;

    bool openExtraDBHandle(QSqlDatabase &db);
    void closeExtraDBHandle(QSqlDatabase &db);
    int _copyNOAFoldersToDoc();

    // Settings table
    int readConfigDB();
    int saveConfigDB();

    // Logs
    void InitRunLogFile();
    void WriteRunLogFile(const char *msg);
    // From holdRunLog until startRunLog the run log file is not touched: its
    // entries wait in memory, so that a start refused by the single-instance
    // guard leaves the running instance's log as it is. startRunLog makes the
    // log anew and writes the entries that waited.
    void holdRunLog() { m_runLogHeld = true; }
    void startRunLog();
    static void WriteLogFile(const CString &path, const char *msg);
    // "Log: <date and time> <msg>" and the line end.
    static QByteArray logEntry(const char *msg);
    void getFilingLogFilePath(CString &path, int kind) const;
    int writeSuccFilingLog(const CString &name, const CString &result, const CString &confirmation,
                           const CString &msg);
    // The same two for a run folder given (kind 0 the success log, else the
    // filing result file), for code that has no application object.
    static CString filingLogFilePath(const CString &runFolder, int kind, bool modeDebug);
    static int appendSuccFilingLog(const CString &path, const CString &name, const CString &result,
                                   const CString &confirmation, const CString &msg);
    int writeFailFilingLog(const CString &, const CString &, const CString &) { return 0; }
    void getT1013LogFilePath(CString &path, int kind) const;
    void getTDDLogFilePath(CString &path, int kind) const;

    // Recent returns (the start page's model over tb_retfile)
    ReturnFileEntriesModel *loadReturnEntriesIntoModel(const QString &filter);
    ReturnFileEntriesModel &getReturnEntriesModel() { return m_retModel; }
    int saveReturnEntry(const CString &name1, const CString &name2, const CString &path);
    // Removes a start-page row for good: the return file, its history rows, the row.
    void removeReturnEntry(const QModelIndex &index);

    // Batch result mode
    static void CmdlinePrintResult(const QString &folder, const QString &listFile);
    static CString GetTaxResult(const QString &path);
    // Writes a return holding every form to Documents/testprint.r24.
    static void createTestPrintFile();
    // The whole batch run after the application object is made: start-up,
    // then the result file; -1 when the start-up failed, else 0.
    int runBatch(const QString &folder, const QString &listFile);

    // Parts of the object the rest of the system reads
    CT1AppConfig &getConfig() { return m_config; }
    CSqliteDBManager &getDBManager() { return m_dbManager; }
    QSqlDatabase &getDB() { return m_dbManager.db(); }
    const QString &getSeparator() const { return m_separator; }
    const CString &getAppFolder() const { return m_appFolder; }
    const CString &getDocFolder() const { return m_docFolder; }
    const CString &getAppDataFolder() const { return m_appDataFolder; }
    const CString &getRunFolder() const { return m_runFolder; }
    const CString &getSysFolder() const { return m_sysFolder; }
    const CString &getRunLogPath() const { return m_runLogPath; }
    const CString &getDBPath() const { return m_dbPath; }
    const QRect &getDesktopRect() const { return m_desktopRect; }

    CString LastOpenPath;
    CString LastImportPath;

protected:
    // The union of all screens and the primary screen's size; none here (a
    // process without a display), the window application's screens there.
    virtual void readScreens(QRect &desktop, QSize &primary) const;
    // A message of start-up for the user, through the message hook.
    virtual void informUser(const QString &text);
    // Applies the settings of the web client (test mode, reply limit) once
    // they are read; nothing here: the batch mode makes no web requests and
    // does not load the network library, the window application does.
    virtual void configureWebClient();

    CString m_runLogPath;
    // The run log, open for appending from its start on: each entry is one
    // write of its own, straight to the file.
    std::unique_ptr<QFile> m_runLog;
    bool m_runLogHeld = false;
    bool m_runLogInitHeld = false;
    QList<QByteArray> m_runLogWaiting;
    QRect m_desktopRect;
    ReturnFileEntriesModel m_retModel;
    CT1AppConfig m_config;
    QString m_separator;
    CString m_appFolder;
    CString m_docFolder;
    CString m_appDataFolder;
    CString m_runFolder;
    CString m_sysFolder;
    CSqliteDBManager m_dbManager;
    CString m_dbPath;
};
