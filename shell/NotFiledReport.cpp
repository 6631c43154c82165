#include "NotFiledReport.h"
#include "CFamilyTaxData.h"
#include <QSaveFile>

QString NotFiledReport::reportPath(const QString &runFolder, const QDateTime &now)
{
    return QStringLiteral("%1/filing%2.txt").arg(runFolder, now.toString(QStringLiteral("yyMMddHHmmss")));
}

QString NotFiledReport::entryFor(int i, const QString &file, bool &notFiled)
{
    notFiled = false;
    const QString head = QStringLiteral("%1 %2\n").arg(i, 4, 10, QLatin1Char('0')).arg(file);
    int result = 0;
    CFamilyTaxData *family = CFamilyTaxData::serializeFromFile(CString(file), result);
    if (!family)
        return head + QStringLiteral("===> file open failed\n\n");
    QString text;
    // Only a return read whole is reported on: a refused password leaves
    // the file's contents out, and a broken read is listed as such.
    if (result == 0)
        family->getReport(0, text);
    family->FreeData();
    delete family;
    if (result == CFamilyTaxData::kResultPassword)
        return head + QStringLiteral("===> password protected, not read\n\n");
    if (result != 0)
        return head + QStringLiteral("===> file read failed\n\n");
    if (text.isEmpty())
        return QString();
    notFiled = true;
    return head + QStringLiteral("===> %1\n\n").arg(text);
}

bool NotFiledReport::write(const QString &path, const QStringList &files, int *notFiled)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    int count = 0;
    for (int i = 0; i < files.size(); ++i) {
        bool unfiled = false;
        const QString entry = entryFor(i, files.at(i), unfiled);
        if (unfiled)
            ++count;
        if (!entry.isEmpty())
            out.write(entry.toUtf8());
    }
    out.write(QStringLiteral("Summary: Total files scaned: %1;  Not-filed files: %2\n\n")
                  .arg(files.size())
                  .arg(count)
                  .toUtf8());
    if (notFiled)
        *notFiled = count;
    return out.commit();
}
