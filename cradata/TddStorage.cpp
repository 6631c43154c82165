/*
 * Writes downloaded tax data as a delete followed by an insert, so a replacement takes effect as a
 * whole or not at all. storeDownloadForSIN puts the taxpayer lookup, a possible registration and
 * replaceRow into a single transaction; the two update functions take an id already known and
 * reach the same replaceRow through replaceInTransaction, which begins and ends its own.
 */
#include "TddStorage.h"
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdarg>

namespace {
QString text(const char *s)
{
    return QString::fromUtf8(s ? s : "");
}

// The delete and insert of one replacement, inside the caller's transaction.
int replaceRow(QSqlDatabase *db, int uid, const TddStoreRow &row, bool noa)
{
    QSqlQuery del(*db);
    // A notice is replaced per tax year, so storing 2023 leaves the person's 2022 row alone; the
    // Auto-fill delete names no year.
    if (noa) {
        del.prepare("delete from tb_taxnoa where uid=:uid and taxyear=:year");
        del.bindValue(":year", row.year);
    } else {
        del.prepare("delete from tb_taxdata where uid=:uid");
    }
    del.bindValue(":uid", uid);
    if (!del.exec())
        return 0;
    QSqlQuery ins(*db);
    if (noa) {
        ins.prepare("insert into tb_taxnoa (uid, create_time, data1, htmlfile, taxyear) "
                    "values (:uid, :time, :data, :path, :year)");
        ins.bindValue(":data", text(row.data));
        ins.bindValue(":path", text(row.second));
    } else {
        ins.prepare("insert into tb_taxdata (uid, create_time, data1, html1, taxyear) "
                    "values (:uid, :time, :xmldata, :htmldata, :year)");
        ins.bindValue(":xmldata", text(row.data));
        ins.bindValue(":htmldata", text(row.second));
    }
    ins.bindValue(":uid", uid);
    ins.bindValue(":time", text(row.time));
    ins.bindValue(":year", row.year);
    // 0 means the delete failed, 1 that only the delete worked, 2 that both did. The callers
    // commit on 2 alone: after a 1 the old row is already gone inside the transaction, and their
    // rollback brings it back.
    return ins.exec() ? 2 : 1;
}

int replaceInTransaction(QSqlDatabase *db, int uid, const TddStoreRow &row, bool noa)
{
    if (!db || !db->isOpen() || !db->transaction())
        return 0;
    if (replaceRow(db, uid, row, noa) == 2 && db->commit())
        return noa ? 1 : 2;
    db->rollback();
    return 0;
}
} // namespace

void tddLog(QFile *log, const char *fmt, ...)
{
    if (!log || !log->isOpen())
        return;
    va_list ap;
    va_start(ap, fmt);
    CString line;
    line.FormatV(fmt, ap);
    va_end(ap);
    log->write(line.toUtf8());
    log->flush();
}

int locateIDForSIN(QSqlDatabase *db, const char *sin, CString &name)
{
    name.clear();
    if (!db || !db->isOpen())
        return 0;
    QSqlQuery q(*db);
    q.prepare("select id, name from tb_taxpayers where sin=:sin");
    q.bindValue(":sin", text(sin));
    if (!q.exec() || !q.next())
        return 0;
    name = q.value(1).isNull() ? QString() : q.value(1).toString();
    return q.value(0).toInt();
}

int saveSINReturnID(QSqlDatabase *db, const char *sin)
{
    if (!db || !db->isOpen())
        return 0;
    QSqlQuery q(*db);
    q.prepare("insert into tb_taxpayers (name, sin) values (:name, :sin)");
    q.bindValue(":name", QString(""));
    q.bindValue(":sin", text(sin));
    if (!q.exec())
        return 0;
    return q.lastInsertId().toInt();
}

int updateDataForSIN(QSqlDatabase *db, int uid, const char *time, const char *xml, const char *html, int year)
{
    return replaceInTransaction(db, uid, TddStoreRow{time, xml, html, year}, false);
}

int updateNOADataForSIN(QSqlDatabase *db, int uid, const char *time, const char *data, const char *path, int year)
{
    return replaceInTransaction(db, uid, TddStoreRow{time, data, path, year}, true);
}

bool storeDownloadForSIN(QSqlDatabase *db, QFile *log, const char *sin, const TddStoreRow &row, bool noa)
{
    if (!db || !db->isOpen() || !db->transaction()) {
        tddLog(log, "failed to save into db\n");
        return false;
    }
    CString name;
    int uid = locateIDForSIN(db, sin, name);
    // An unknown S.I.N. is registered inside the open transaction, so if the data row then fails,
    // the rollback takes the new register row away too.
    if (uid == 0) {
        tddLog(log, "cannot locate id=%d\n", uid);
        uid = saveSINReturnID(db, sin);
    }
    if (uid == 0) {
        // never rows under an unknown taxpayer
        db->rollback();
        tddLog(log, "failed to save into db\n");
        return false;
    }
    if (!noa)
        tddLog(log, "save into id=%d\n", uid);
    // replaceRow is called directly because updateDataForSIN would begin a second transaction
    // inside this one, which SQLite refuses.
    const bool stored = replaceRow(db, uid, row, noa) == 2 && db->commit();
    if (!stored)
        db->rollback();
    if (!noa)
        tddLog(log, "save into db=%d\n", stored ? 2 : 0);
    return stored;
}
