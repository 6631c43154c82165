#pragma once
// Date and time texts and day counts. "Now" always comes from CClock.
#include "CString.h"
#include <QDate>

// The current local time as "yyyy-MM-dd HH:mm:ss" (every mode gives this form).
CString GetCurTime(int mode = 0);
// The current local time in a QDateTime format ("yyyy-MM-dd HH:mm:ss" when the
// format is null or empty), into out.
void getCurTimeStr(CString &out, const char *format = nullptr);
// The current time as an xs:dateTime: utc true gives UTC with "Z"
// ("2025-03-02T12:05:09Z", the WS-Security Created form); false the local time
// without a zone ("2025-03-02T07:05:09").
CString getXMLDateTimeString(bool utc);

// Date texts by format code: 1 "yyyyMMdd", 2 "yyyy-MM-dd" (the CRA XML form);
// any other code gives form 2. An invalid date gives the empty text.
CString GetDateStr(const QDate &date, int format);
// Format 7 is "MMdd" (month and day); other codes as GetDateStr.
CString FormatQDate(const QDate &date, int format);

// 365 or 366.
int GetDaysInYear(int year);
// Days from one date to another: to - from, plus 1 when inclusive. 0 when
// either date is invalid or to comes before from.
int GetDaysBetween(const QDate &from, const QDate &to, bool inclusive = true);
// Days of the year spent in Canada, both ends counted: from the entry date to
// the departure date, an invalid entry meaning "since before the year" and an
// invalid departure "still here after it". A departure before the entry (left,
// then came back) counts the days up to the departure and from the entry on.
int DaysInCanadaInTaxYear(int year, const QDate &entry, const QDate &departure);
