#pragma once
// The rows of downloaded CRA data: the taxpayer register (tb_taxpayers), one
// Auto-fill download per person (tb_taxdata) and one Express NOA download per
// person and tax year (tb_taxnoa). Every function works on the connection it
// is given; every value goes in as a bound parameter.
#include "CString.h"
#include <QSqlDatabase>

class QFile;

// The id of the first register row whose sin is the S.I.N. (its name into
// name, empty when null); 0 when there is none or the query fails.
int locateIDForSIN(QSqlDatabase *db, const char *sin, CString &name);
// Adds a register row with an empty name; its id, or 0 when the insert fails.
int saveSINReturnID(QSqlDatabase *db, const char *sin);
// Replaces the person's Auto-fill row (of any tax year) in one transaction:
// 2 when the old rows were deleted and the new one added; 0 when anything
// failed, and then the rows the person had before are kept as they were.
int updateDataForSIN(QSqlDatabase *db, int uid, const char *time, const char *xml, const char *html, int year);
// Replaces the person's Express NOA row of that tax year in one transaction:
// 1 stored, 0 failed (the earlier row kept).
int updateNOADataForSIN(QSqlDatabase *db, int uid, const char *time, const char *data, const char *path, int year);

// Stores a download under the S.I.N. in one transaction: the register row
// (found or added), then the replacement of the person's row by
// updateDataForSIN's rule (noa false) or updateNOADataForSIN's (noa true).
// Nothing is stored when the taxpayer can be neither found nor added. Log
// lines (Auto-fill only; the Express NOA caller writes its own) go to log
// when one is given. True when the row was stored.
struct TddStoreRow
{
    const char *time;
    const char *data;
    const char *second; // the HTML report (Auto-fill) or the path or message (Express NOA)
    int year;
};
bool storeDownloadForSIN(QSqlDatabase *db, QFile *log, const char *sin, const TddStoreRow &row, bool noa);

// Writes a log line (flushed) when a log is given.
void tddLog(QFile *log, const char *fmt, ...);
