/*
 * Owns one SQLite connection and through it the settings in tb_config and the recent returns in
 * tb_retfile. openDBFile has to succeed first: it makes the file and any missing tables, while the
 * other tables are only created here and not otherwise used. Settings are read from a snapshot in
 * memory if one was begun, else through one kept statement, and a save ends the snapshot so that
 * later reads see the new value. Changes that touch several rows of the recent returns run inside
 * a Txn, which undoes them on any early return. Failed opens and settings queries leave their text
 * in m_lastError and whether the file was in use in m_lastBusy.
 */
#include "CSqliteDBManager.h"
#include "ReturnFileEntriesModel.h"
#include "ReturnFileEntry.h"
#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSqlDriverPlugin>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QDebug>
#include <cstring>
#include <cmath>
#include <climits>

namespace {
// Qt's connection names are shared by the whole process, so each manager takes its own number.
QAtomicInt g_connSerial;

// A connection on the SQLite driver. The driver's plug-in is loaded straight
// from Qt's plug-in folder, without the search of every plug-in folder, and
// bound to its own libraries first: its SQLite library's 1,500 references to
// itself are then resolved there instead of through every library of the
// process. Where that load fails (another plug-in path, another layout), or
// under the address sanitizer (which does not allow such binding), Qt finds
// the driver as usual.
QSqlDatabase addSqliteDatabase(const QString &connection)
{
    // Tried once per process; a failed load is remembered as null and the usual way is taken from
    // then on.
    static QSqlDriverPlugin *plugin = [] {
        if (qEnvironmentVariableIsSet("QT_PLUGIN_PATH"))
            return static_cast<QSqlDriverPlugin *>(nullptr);
        static QPluginLoader loader(QLibraryInfo::path(QLibraryInfo::PluginsPath)
                                    + QStringLiteral("/sqldrivers/libqsqlite"));
#if !defined(__SANITIZE_ADDRESS__)
        // The hint has to be set before instance(), which does the loading.
        loader.setLoadHints(QLibrary::DeepBindHint);
#endif
        return qobject_cast<QSqlDriverPlugin *>(loader.instance());
    }();
    if (plugin)
        if (QSqlDriver *driver = plugin->create(QStringLiteral("QSQLITE")))
            return QSqlDatabase::addDatabase(driver, connection);
    return QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
}

// The create text runs only when the table is absent, so a changed definition does not reach a
// database that already has the table.
struct TableDef
{
    // This name is compared with the catalogue and must equal the one inside the create text;
    // otherwise the table would seem missing at every start and its creation would fail.
    const char *name;
    const char *create;
    // Unused places are null and are skipped when the indexes are made.
    const char *indexes[3];
};

const TableDef kConfig = {"tb_config",
    "create table tb_config (id integer primary key autoincrement, name text, value text)",
    {"create index idx_tb_config_name on tb_config (name)", nullptr, nullptr}};
const TableDef kTaxpayers = {"tb_taxpayers",
    "create table tb_taxpayers (id integer primary key autoincrement, name varchar(200), sin varchar(20), "
    "phone varchar(20), email varchar(80))",
    {"create index idx_tb_taxpayer_sin on tb_taxpayers (sin)", nullptr, nullptr}};
const TableDef kRetfile = {"tb_retfile",
    "create table tb_retfile (id integer primary key autoincrement, name1 varchar(100), name2 varchar(100), "
    "uid1 integer, uid2 integer, filepath varchar(200), open_time datetime)",
    {"create index idx_tb_retfile_filepath on tb_retfile (filepath)",
     "create index idx_tb_retfile_names on tb_retfile (name1, name2)",
     "create index idx_tb_retfile_uid on tb_retfile (uid1, uid2)"}};
const TableDef kTaxdata = {"tb_taxdata",
    "create table tb_taxdata (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, html1 text, taxyear integer)",
    {"create index idx_tb_taxdata_uid on tb_taxdata (uid)", nullptr, nullptr}};
const TableDef kTaxnoa = {"tb_taxnoa",
    "create table tb_taxnoa (id integer primary key autoincrement, uid integer, create_time datetime, "
    "data1 text, htmlfile varchar(256), taxyear integer)",
    {"create index idx_tb_taxnoa_uid on tb_taxnoa (uid)", nullptr, nullptr}};
// SQLite does not enforce the 200 of varchar(200), so longer encoded messages are stored whole.
const TableDef kHistory = {"tb_history",
    "create table tb_history (id integer primary key autoincrement, uid integer, eventid integer, "
    "msg varchar(200), event_time datetime DEFAULT NULL)",
    {"create index idx_tb_history_uid on tb_history (uid)", nullptr, nullptr}};

// Cuts the text to room - 1 bytes and always ends it with a zero. room must be at least 1, since
// room - 1 would wrap around at 0.
void copyText(char *dst, size_t room, const QByteArray &src)
{
    const size_t n = std::min(room - 1, size_t(src.size()));
    std::memcpy(dst, src.constData(), n);
    dst[n] = 0;
}

// Text that is no number, and infinities or NaN, give 0, so callers can convert the result without
// checking.
double textToDouble(const QString &s)
{
    bool ok = false;
    const double d = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0.0;
}

// Starts a transaction unless one is already running on the connection;
// rolls back unless commit() was called.
class Txn
{
public:
    // SQLite does not nest transactions: if one is already running, this start fails, m_own stays
    // false and both commit and destructor leave the work to the outer one.
    explicit Txn(QSqlDatabase &db) : m_db(db) { m_own = m_db.transaction(); }
    ~Txn()
    {
        if (m_own && !m_done)
            m_db.rollback();
    }
    bool commit()
    {
        m_done = true;
        // Inside an outer transaction this reports success although the data is final only once
        // the outer one commits.
        return !m_own || m_db.commit();
    }

private:
    QSqlDatabase &m_db;
    bool m_own = false;
    bool m_done = false;
};
}

CSqliteDBManager::CSqliteDBManager()
{
    m_connName = QStringLiteral("corvella_db_%1").arg(g_connSerial.fetchAndAddRelaxed(1));
}

CSqliteDBManager::~CSqliteDBManager()
{
    closeDBFile();
    dropCachedQueries();
    // Qt wants every query and every copy of the connection gone before removeDatabase, so the
    // cached statement and m_db are let go first.
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connName))
        QSqlDatabase::removeDatabase(m_connName);
}

void CSqliteDBManager::getDBFilename(CString &name)
{
    // Gives mydata2024n.db. With another name an existing database would no longer be found and a
    // new, empty one would be made.
    name = CString::Formatted("mydata%d%s", 2024, "n") + ".db";
}

// Empty until openDBFile was called; a failed open still sets the path.
QString CSqliteDBManager::dbFolder() const
{
    return m_filePath.isEmpty() ? QString() : QFileInfo(m_filePath).absolutePath();
}

void CSqliteDBManager::noteError(const QSqlError &error)
{
    m_lastError = error.text();
    // SQLITE_BUSY (5) and SQLITE_LOCKED (6), extended codes included.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes keep the primary code in the low byte: 261 is 256 + 5, so masking it gives 5,
    // busy.
    m_lastBusy = ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

// Runs one statement without parameters. The error is noted before returning, because openDBFile
// chooses its result from m_lastBusy afterwards.
bool CSqliteDBManager::run(const char *sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(QString::fromUtf8(sql))) {
        noteError(q.lastError());
        qWarning().noquote() << "database:" << sql << "failed:" << q.lastError().text();
        return false;
    }
    return true;
}

CSqliteDBManager::TableState CSqliteDBManager::tableState(const char *table)
{
    // Only the catalogue decides that a table is missing; a failed read is
    // no answer at all.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select count(*) from sqlite_master where type='table' and name=:name"));
    q.bindValue(QStringLiteral(":name"), QString::fromUtf8(table));
    if (!q.exec() || !q.next()) {
        qWarning().noquote() << "database: cannot read the catalogue:" << q.lastError().text();
        return Unknown;
    }
    return q.value(0).toInt() > 0 ? Present : Missing;
}

// False covers Unknown as well, so a caller that would act on a missing table should ask
// tableState instead.
bool CSqliteDBManager::tableExists(const char *table)
{
    return tableState(table) == Present;
}

// path comes in as the folder and goes out as the full file name. Returns 0 when ready, kOpenInUse
// when another user holds the file, 103 when it cannot be opened and 99 when the catalogue or the
// tables fail.
int CSqliteDBManager::openDBFile(CString &path, bool &)
{
    m_opened = false;
    CString name;
    getDBFilename(name);
    path = QDir::toNativeSeparators(path + "/" + name);
    m_filePath = path;

    // The manager may be opened again, on another folder too, so the old statement, snapshot and
    // connection are taken down in the same order as in the destructor.
    dropCachedQueries();
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connName))
        QSqlDatabase::removeDatabase(m_connName);
    // Cleared here so that the results below speak of this attempt and not of an earlier error.
    m_lastError.clear();
    m_lastBusy = false;
    // Names, S.I.N.s and account numbers are kept here: owner-only from the
    // first byte on, and an older file is narrowed to the owner as well.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // SQLite takes an empty file for a new database, so creating it here with narrow rights is
    // enough. NewOnly makes the call fail rather than empty a file that appeared in between.
    if (!QFileInfo::exists(path)) {
        QFile made(path);
        if (made.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            made.close();
    }
    QFile::setPermissions(path, ownerOnly);
    m_db = addSqliteDatabase(m_connName);
    m_db.setDatabaseName(path);
    if (!m_db.open()) {
        noteError(m_db.lastError());
        qWarning().noquote() << "database: cannot open" << path << m_db.lastError().text();
        return m_lastBusy ? kOpenInUse : 103;
    }
    // Deleted rows (an old settings value among them) are overwritten with
    // zeros rather than left in the file's free pages.
    run("PRAGMA secure_delete = ON");

    auto create = [this](const TableDef &t) {
        if (!run(t.create))
            return false;
        for (const char *ix : t.indexes)
            if (ix && !run(ix))
                return false;
        return true;
    };
    // All missing tables and indexes are made in one transaction, so a failure halfway leaves the
    // file as it was; the early returns below roll back through the destructor.
    Txn txn(m_db);
    QStringList present;
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("select name from sqlite_master where type='table'"))) {
            noteError(q.lastError());
            qWarning().noquote() << "database: cannot read the catalogue:" << q.lastError().text();
            return m_lastBusy ? kOpenInUse : 99;
        }
        while (q.next())
            present << q.value(0).toString();
    }
    // Only what is missing is made: the CRA downloads, the taxpayer register
    // and the recent returns of the tables that are there stay as they are.
    bool ok = true;
    // After the first failure the remaining tables are skipped, so the noted error stays that of
    // the statement that failed.
    for (const TableDef *t : {&kConfig, &kTaxpayers, &kRetfile, &kTaxdata, &kTaxnoa, &kHistory})
        if (ok && !present.contains(QString::fromLatin1(t->name)))
            ok = create(*t);
    if (ok && !txn.commit()) {
        noteError(m_db.lastError());
        ok = false;
    }
    if (!ok)
        return m_lastBusy ? kOpenInUse : 99;

    m_opened = true;
    return 0;
}

int CSqliteDBManager::closeDBFile()
{
    // The kept statement belongs to the connection and must go before it is closed.
    dropCachedQueries();
    if (m_opened && m_db.isOpen())
        m_db.close();
    m_opened = false;
    return 0;
}

void CSqliteDBManager::dropCachedQueries()
{
    m_readParam.reset();
    m_snapshot.reset();
}

// Reads all settings at once, so that a run of readParameter calls needs no further queries. If
// the read fails there is no snapshot and readParameter asks the database as usual.
void CSqliteDBManager::beginSettingsSnapshot()
{
    m_snapshot.reset();
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select id, name, value from tb_config order by id"))) {
        noteError(q.lastError());
        return;
    }
    QHash<QString, StoredSetting> rows;
    while (q.next()) {
        // A null name would turn into an empty key, which no stored name stands for.
        if (q.isNull(1))
            continue;
        // rows in rising id: the newest of a name is the one kept
        rows.insert(q.value(1).toString(), StoredSetting{q.value(0).toInt(), q.value(2).toString()});
    }
    m_snapshot = std::move(rows);
}

// Returns the row's id, 0 when the name is not stored and -100 on a database error. value changes
// only when a row was found, so the caller's default survives the other two cases.
int CSqliteDBManager::readParameter(const char *name, CString &value, int kind)
{
    // A stored value as the caller gets it: trimmed, a folder path with
    // native separators.
    auto deliver = [&value, kind](const QString &stored) {
        const QString v = stored.trimmed();
        value = kind == 1 ? QDir::toNativeSeparators(v) : v;
    };
    const QString key = QString::fromUtf8(name);
    if (m_snapshot) {
        const auto it = m_snapshot->constFind(key);
        // The snapshot's answer is final: a name it lacks is not looked up in the table, so rows
        // written by other means stay unseen until the snapshot ends.
        if (it == m_snapshot->constEnd())
            return 0;
        deliver(it->value);
        return it->id;
    }
    // The start-up reads some thirty settings: the statement is prepared once
    // per connection and kept. A kept statement that no longer runs (the
    // connection was closed and opened again from outside) is prepared anew.
    auto execRead = [this, &key](QSqlQuery &q) {
        q.bindValue(0, key);
        return q.exec();
    };
    if (!m_readParam || !execRead(*m_readParam)) {
        m_readParam = std::make_unique<QSqlQuery>(m_db);
        m_readParam->prepare(QStringLiteral("select id, value from tb_config where name=? order by id desc"));
        if (!execRead(*m_readParam)) {
            noteError(m_readParam->lastError());
            // A statement that failed twice is not kept, so the next call begins with a new one.
            m_readParam.reset();
            return -100;
        }
    }
    QSqlQuery &q = *m_readParam;
    int id = 0;
    // Only the first row counts, the one with the highest id, which is the same choice as the
    // snapshot makes.
    if (q.next()) {
        deliver(q.value(1).toString());
        id = q.value(0).toInt();
    }
    // Reset, so the kept statement holds no read lock on the file.
    q.finish();
    return id;
}

int CSqliteDBManager::readParameter(const char *name, int &value)
{
    CString text;
    const int r = readParameter(name, text, 0);
    if (r > 0) {
        // The fraction is dropped toward zero: "12.9" gives 12 and "-3.7" gives -3, while text
        // that is no number gives 0. Converting a double outside the range of int is undefined in
        // C++, so "99999999999" is held at INT_MAX.
        const double d = std::trunc(textToDouble(text));
        value = d >= INT_MAX ? INT_MAX : d <= INT_MIN ? INT_MIN : int(d);
    }
    return r;
}

int CSqliteDBManager::readParameter(const char *name, bool &value)
{
    int i = 0;
    const int r = readParameter(name, i);
    if (r > 0)
        value = i != 0;
    return r;
}

// Returns 1 when an existing row was updated, 0 when a new one was inserted and -100 on failure,
// so 0 is a success here.
int CSqliteDBManager::saveParameter(const char *name, const CString &value, int kind)
{
    // Without this the lookup below would be answered from memory, and later reads would go on
    // giving the old value.
    endSettingsSnapshot();
    CString old;
    const int id = readParameter(name, old, kind);
    if (id < 0)
        return -100;
    // The update goes by id and so changes the very row that readParameter returns, even if older
    // rows of the same name exist.
    if (id > 0) {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("update tb_config set value=? where id=?"));
        q.addBindValue(QString(value));
        q.addBindValue(id);
        if (q.exec())
            return 1;
        noteError(q.lastError());
        return -100;
    }
    QString v = value.trimmed();
    if (kind == 1)
        v = QDir::toNativeSeparators(v);
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("insert into tb_config (name, value) values (:name,:value)"));
    q.bindValue(QStringLiteral(":name"), QString::fromUtf8(name));
    q.bindValue(QStringLiteral(":value"), v);
    if (q.exec())
        return 0;
    noteError(q.lastError());
    return -100;
}

int CSqliteDBManager::saveParameter(const char *name, int value)
{
    return saveParameter(name, CString::Formatted("%d", value), 0);
}

int CSqliteDBManager::saveParameter(const char *name, bool value)
{
    // Stored as digits because the reading side goes through the int version.
    return saveParameter(name, CString(value ? "1" : "0"), 0);
}

// Finds the entry of a file and removes its duplicates: the row opened last is kept, so ids coming
// back as 4, 9, 2 leave 4 and delete 9 and 2. Returns the kept id, 0 when there is none or -100.
// It starts no transaction, so a caller has to hold one for the deletes to be undone on failure.
int CSqliteDBManager::locateHistoryItemNoTxn(const CString &path)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select id from tb_retfile where filepath=:path order by open_time desc"));
    q.bindValue(QStringLiteral(":path"), QString(path));
    if (!q.exec())
        return -100;
    int first = 0;
    QList<int> older;
    while (q.next()) {
        const int id = q.value(0).toInt();
        if (first == 0)
            first = id;
        else
            older.append(id);
    }
    // The read is ended before rows of the same table are deleted.
    q.finish();
    for (int id : older)
        if (removeHistoryItemByIDFromDB(id) < 0)
            return -100;
    return first;
}

int CSqliteDBManager::locateHistoryItemByFilepath(const CString &path)
{
    // Makes the search and its clean-up one unit: if a delete fails, the duplicates already
    // removed come back.
    Txn txn(m_db);
    const int r = locateHistoryItemNoTxn(path);
    if (r < 0 || !txn.commit())
        return -100;
    return r;
}

// Returns the id of the entry, or 0 when nothing was changed.
int CSqliteDBManager::updateOrInsertHistoryItem(const CString &name1, const CString &name2, const CString &path)
{
    Txn txn(m_db);
    // The variant without a transaction is used because this method already holds one that also
    // covers the write below.
    const int id = locateHistoryItemNoTxn(path);
    if (id < 0)
        return 0;
    int result = 0;
    if (id > 0) {
        QSqlQuery q(m_db);
        // Renewing open_time moves the entry to the top of the list that loadAllHistoryItems
        // builds.
        q.prepare(QStringLiteral("update tb_retfile set name1=:name1, name2=:name2, filepath=:path, "
                                 "open_time=datetime('now','localtime') where id=:id"));
        q.bindValue(QStringLiteral(":name1"), QString(name1));
        q.bindValue(QStringLiteral(":name2"), QString(name2));
        q.bindValue(QStringLiteral(":path"), QString(path));
        q.bindValue(QStringLiteral(":id"), id);
        result = q.exec() ? id : 0;
    } else {
        result = insertReturnFileItem(name1.utf8().constData(), name2.utf8().constData(),
                                      path.utf8().constData());
    }
    // Leaving without a commit also brings back the duplicates removed by the search.
    if (result <= 0 || !txn.commit())
        return 0;
    return result;
}

int CSqliteDBManager::insertReturnFileItem(const char *name1, const char *name2, const char *path)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("insert into tb_retfile (name1, name2, filepath, open_time) values "
                             "(:name1,:name2, :path, datetime('now','localtime'))"));
    // A null pointer is stored as empty text rather than handed on.
    q.bindValue(QStringLiteral(":name1"), QString::fromUtf8(name1 ? name1 : ""));
    q.bindValue(QStringLiteral(":name2"), QString::fromUtf8(name2 ? name2 : ""));
    q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path ? path : ""));
    if (!q.exec())
        return 0;
    return q.lastInsertId().toInt();
}

int CSqliteDBManager::insertReturnFileItem(_OneHistoryLogEntryStruct &entry)
{
    // The arrays are read as C strings, so each one is closed at its last byte first; a completely
    // filled one loses that byte, in the caller's entry as well.
    entry.filepath[sizeof entry.filepath - 1] = 0;
    entry.name1[sizeof entry.name1 - 1] = 0;
    entry.name2[sizeof entry.name2 - 1] = 0;
    return insertReturnFileItem(entry.name1, entry.name2, entry.filepath);
}

// Returns 0 when the statement ran, even if no row had this path, and -1 on failure.
int CSqliteDBManager::removeReturnFileItem(const char *path)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("delete from tb_retfile where filepath=:path"));
    q.bindValue(QStringLiteral(":path"), QString::fromUtf8(path ? path : ""));
    return q.exec() ? 0 : -1;
}

int CSqliteDBManager::removeHistoryItemByIDFromDB(int id)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("delete from tb_retfile where id=:id"));
    q.bindValue(QStringLiteral(":id"), id);
    // Success is 1 here, unlike the 0 of removeReturnFileItem; the callers test for a negative or
    // a positive value.
    return q.exec() ? 1 : -100;
}

bool CSqliteDBManager::covertToUnixPath(CString &path)
{
    // Everything before the Documents folder is replaced by the user's home:
    // "C:\Users\x\Documents\tax\a.r24" becomes the home folder plus "/Documents/tax/a.r24". A path
    // without that part is left alone and gives false.
    const int p = int(path.indexOf(QStringLiteral("Documents\\"), 0, Qt::CaseInsensitive));
    if (p < 0)
        return false;
    QString rest = path.mid(p);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QDir::homePath() + "/" + rest;
    return true;
}

int CSqliteDBManager::removeNonExistHistoryItems()
{
    // The ids are collected first and deleted after the query has gone out of scope, so the table
    // is not changed while it is being read.
    QList<int> gone;
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("select id, filepath from tb_retfile")))
            return 0;
        while (q.next()) {
            CString p = q.value(1).toString();
            // Only this copy is converted for the check; the stored path stays as it is.
            covertToUnixPath(p);
            const QFileInfo fi(p);
            // A folder of that name counts as gone as well.
            if (!fi.exists() || !fi.isFile())
                gone.append(q.value(0).toInt());
        }
    }
    int removed = 0;
    for (int id : gone)
        if (removeHistoryItemByIDFromDB(id) > 0)
            ++removed;
    return removed;
}

// False when the id is unknown or the query fails, with entry untouched. Text longer than its
// array is cut.
bool CSqliteDBManager::loadHistoryItemByIDFromDB(int id, _OneHistoryLogEntryStruct &entry)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select filepath, name1, name2 from tb_retfile where id=:id"));
    q.bindValue(QStringLiteral(":id"), id);
    if (!q.exec() || !q.next())
        return false;
    copyText(entry.filepath, sizeof entry.filepath, q.value(0).toString().toUtf8());
    copyText(entry.name1, sizeof entry.name1, q.value(1).toString().toUtf8());
    copyText(entry.name2, sizeof entry.name2, q.value(2).toString().toUtf8());
    return true;
}

int CSqliteDBManager::loadAllHistoryItems(ReturnFileEntriesModel &model, const QString &filter, int)
{
    // Cleared before the query, so a failure leaves an empty list and not the earlier one.
    model.clear();
    QSqlQuery q(m_db);
    QString sql = QStringLiteral("select id, name1, name2, filepath, open_time from tb_retfile");
    // The filter is bound as a value, so quotes in it do no harm, but % and _ keep their meaning
    // as LIKE wildcards. An empty filter lists everything.
    if (!filter.isEmpty())
        sql += QStringLiteral(" where name1 like :pattern1 or name2 like :pattern2");
    // Times are stored to the second, so entries of the same second are kept in a stable order by
    // id.
    sql += QStringLiteral(" order by open_time desc, id");
    q.prepare(sql);
    if (!filter.isEmpty()) {
        const QString pattern = QLatin1Char('%') + filter + QLatin1Char('%');
        q.bindValue(QStringLiteral(":pattern1"), pattern);
        q.bindValue(QStringLiteral(":pattern2"), pattern);
    }
    if (!q.exec())
        return -100;
    int rows = 0;
    while (q.next()) {
        QString name = q.value(1).toString();
        const QString name2 = q.value(2).toString();
        // Two names are shown as "Ann & Bob"; with no second name the first stands alone.
        if (!name2.isEmpty())
            name += QStringLiteral(" & ") + name2;
        model.append(new ReturnFileEntry(q.value(0).toInt(), name, q.value(4).toString(), q.value(3).toString()));
        ++rows;
    }
    return rows;
}
