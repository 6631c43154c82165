#include "DateUtil.h"
#include "CClock.h"

CString GetCurTime(int)
{
    return CClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void getCurTimeStr(CString &out, const char *format)
{
    const QString f = (format && *format) ? QString::fromUtf8(format) : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    out = CClock::now().toString(f);
}

CString getXMLDateTimeString(bool utc)
{
    const QDateTime now = CClock::now();
    if (utc)
        return now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
    return now.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

CString GetDateStr(const QDate &date, int format)
{
    if (!date.isValid())
        return CString();
    if (format == 1)
        return date.toString(QStringLiteral("yyyyMMdd"));
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

CString FormatQDate(const QDate &date, int format)
{
    if (format == 7)
        return date.isValid() ? CString(date.toString(QStringLiteral("MMdd"))) : CString();
    return GetDateStr(date, format);
}

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int GetDaysBetween(const QDate &from, const QDate &to, bool inclusive)
{
    if (!from.isValid() || !to.isValid() || to < from)
        return 0;
    return int(from.daysTo(to)) + (inclusive ? 1 : 0);
}

int DaysInCanadaInTaxYear(int year, const QDate &entry, const QDate &departure)
{
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // Days of [from, to] that fall in the year.
    auto inYear = [&](const QDate &from, const QDate &to) {
        const QDate a = (from.isValid() && from > first) ? from : first;
        const QDate b = (to.isValid() && to < last) ? to : last;
        return GetDaysBetween(a, b);
    };
    if (entry.isValid() && departure.isValid() && departure < entry)
        return inYear(QDate(), departure) + inYear(entry, QDate());
    return inYear(entry, departure);
}
