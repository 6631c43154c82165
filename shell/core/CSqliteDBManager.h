#pragma once
// Owns the local database file: its name, its connection, the tables and
// their indexes, the settings rows (tb_config) and the recent-returns rows
// (tb_retfile). Every value goes in as a bound parameter; table names are
// fixed texts.
#include "CString.h"
#include <QSqlDatabase>
#include <QHash>
#include <QSqlQuery>
#include <memory>
#include <optional>

class ReturnFileEntriesModel;

// One recent-returns row: path and the two display names.
struct _OneHistoryLogEntryStruct
{
    char filepath[512];
    char name1[128];
    char name2[128];
};

class CSqliteDBManager
{
public:
    CSqliteDBManager();
    virtual ~CSqliteDBManager();
    CSqliteDBManager(const CSqliteDBManager &) = delete;
    CSqliteDBManager &operator=(const CSqliteDBManager &) = delete;

    // Connection and schema
    static void getDBFilename(CString &name);
    // path: in the folder, out the file's full path (native separators).
    // 0 ready, 103 the file cannot be opened, 99 the tables could not be
    // checked or made, 104 another program holds a lock on the file. Missing
    // tables are made; a table that exists is never dropped. The file is
    // readable and writable by its owner only.
    enum { kOpenInUse = 104 };
    int openDBFile(CString &path, bool &unused);
    bool tableExists(const char *table);
    int closeDBFile();
    bool isOpened() const { return m_opened; }
    QSqlDatabase &db() { return m_db; }
    QString connectionName() const { return m_connName; }
    QString dbFilePath() const { return m_filePath; }
    QString dbFolder() const;
    // The last failed statement: its text, and whether it failed only because
    // another connection or program holds a lock on the file.
    QString lastErrorText() const { return m_lastError; }
    bool lastErrorWasBusy() const { return m_lastBusy; }

    // Settings rows: kind 0 text, 1 folder path (native separators).
    // saveParameter: 1 updated, 0 inserted, -100 failed.
    int readParameter(const char *name, CString &value, int kind);
    int readParameter(const char *name, int &value);
    int readParameter(const char *name, bool &value);
    int saveParameter(const char *name, const CString &value, int kind);
    int saveParameter(const char *name, int value);
    int saveParameter(const char *name, bool value);
    // While a snapshot is held, the reads above answer from one read of the
    // whole settings table (the same rows and values as one query a name)
    // instead of a query each. A save, closing or opening the file ends it;
    // when the table cannot be read, every read queries the file as usual.
    void beginSettingsSnapshot();
    void endSettingsSnapshot() { m_snapshot.reset(); }

    // Recent returns
    int updateOrInsertHistoryItem(const CString &name1, const CString &name2, const CString &path);
    int locateHistoryItemByFilepath(const CString &path);
    int insertReturnFileItem(const char *name1, const char *name2, const char *path);
    int insertReturnFileItem(_OneHistoryLogEntryStruct &entry);
    int removeReturnFileItem(const char *path);
    int removeHistoryItemByIDFromDB(int id);
    int removeNonExistHistoryItems();
    static bool covertToUnixPath(CString &path);
    bool loadHistoryItemByIDFromDB(int id, _OneHistoryLogEntryStruct &entry);
    // Refills the model, newest first; a non-empty filter keeps the rows whose
    // name1 or name2 contains it. Result: rows loaded, -100 on a failed query.
    int loadAllHistoryItems(ReturnFileEntriesModel &model, const QString &filter, int unused = 0);

    // The taxpayer register is kept by CBasicEvent; these stay inert.
    int updateTP(int, const CString &, const CString &) { return 0; }
    int insertTP(const CString &, const CString &) { return 0; }
    int findTPByName(const CString &) { return 0; }
    int findTPBySIN(const CString &) { return 0; }

private:
    enum TableState { Missing = 0, Present = 1, Unknown = -1 };
    TableState tableState(const char *table);
    bool run(const char *sql);
    void noteError(const QSqlError &error);
    int locateHistoryItemNoTxn(const CString &path);
    void dropCachedQueries();

    QSqlDatabase m_db;
    std::unique_ptr<QSqlQuery> m_readParam; // the settings read, prepared once
    struct StoredSetting
    {
        int id;
        QString value;
    };
    std::optional<QHash<QString, StoredSetting>> m_snapshot; // newest row of each name
    QString m_connName;
    QString m_filePath;
    bool m_opened = false;
    QString m_lastError;
    bool m_lastBusy = false;
};
