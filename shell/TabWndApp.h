#pragma once
// The application object: one per process. It owns the folders, the run log,
// the settings, the database and the message helpers, and runs start-up and
// shut-down. Code below the shell reaches the settings through AppServices.h.
#include "AppServices.h"
#include "CSqliteDBManager.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "ReturnFileEntriesModel.h"
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRect>

class QWidget;

// Recursive folder copy; an existing file is not replaced.
bool copyPath(QString src, QString dst, bool overwrite);

class TabWndApp : public QApplication, public AppServices
{
public:
    static TabWndApp *initMainApp(int &argc, char **argv);
    static TabWndApp *getMainApp() { return s_app; }
    static QWidget *getMainWidget();
    // The organisation and application names the folders are found by.
    static void setAppIdentity();

    static QString s_appTitle;

    TabWndApp(int &argc, char **argv);
    ~TabWndApp() override;

    int initApp();
    int _initStep65(CString &dbPath);
    bool allow2ndInstance() const { return m_config.Allow2nd; }
    void getStartRectPos(QRect &r) const;
    int ExitInstance();
    void setMainWidget(QWidget *w) { m_mainWidget = w; }

    static bool gAppInformation(const QString &text, QWidget *parent = nullptr);
    static bool gAppQuestion(const QString &text, QWidget *parent = nullptr);
    static QMessageBox::StandardButton gAppQuestionReturnBtn(const QString &text, QWidget *parent,
                                                             QMessageBox::StandardButtons buttons);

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
    void getFilingLogFilePath(CString &path, int kind) const;
    int writeSuccFilingLog(const CString &name, const CString &result, const CString &confirmation,
                           const CString &msg);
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

    // Latest-version query: tells the user when a newer release exists.
    // Always 0; skipped in test mode.
    static constexpr const char *kReleaseStamp = "20250327";
    static constexpr const char *kVersionQueryKey1 = "QT1NonResi-2024";
    static constexpr const char *kVersionQueryKey2 = "latest";
    // Asks and waits for the answer; the main window asks without waiting
    // (LatestVersionQuery).
    int checkLatestVersion();
    // Tells the user when latest is a newer release stamp than this one.
    void reportLatestVersion(const CString &latest);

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

private:
    static TabWndApp *s_app;

    CString m_runLogPath;
    bool m_runLogHeld = false;
    bool m_runLogInitHeld = false;
    QList<QByteArray> m_runLogWaiting;
    QRect m_desktopRect;
    ReturnFileEntriesModel m_retModel;
    CT1AppConfig m_config;
    QPointer<QWidget> m_mainWidget;
    QString m_separator;
    CString m_appFolder;
    CString m_docFolder;
    CString m_appDataFolder;
    CString m_runFolder;
    CString m_sysFolder;
    CSqliteDBManager m_dbManager;
    CString m_dbPath;
    bool m_exited = false;
};
