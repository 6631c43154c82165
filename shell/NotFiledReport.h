#pragma once
// The report of returns not filed online: each listed return file is read
// and the persons whose return is not marked as filed are written down,
// with a summary line at the end. A password-protected file is read only
// when its password is given; otherwise, and for a file that cannot be
// opened or read, the report says so on the file's own lines.
#include <QDateTime>
#include <QString>
#include <QStringList>

class NotFiledReport
{
public:
    // "<runFolder>/filing<yyMMddHHmmss>.txt" for the time now.
    static QString reportPath(const QString &runFolder, const QDateTime &now);

    // Writes the report over the return files (in list order) to path,
    // replacing a report of that name only when the whole report was
    // written. False when the report cannot be written. notFiled (when
    // given) receives the number of files with a return not filed.
    static bool write(const QString &path, const QStringList &files, int *notFiled = nullptr);

    // The lines of one file (its row number i and path); notFiled is set
    // when a return of the file is not filed.
    static QString entryFor(int i, const QString &file, bool &notFiled);
};
