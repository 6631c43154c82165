/*
 * Fills a map of envelope keys from the T183, the RC71, the person's basic data and the settings
 * handed in. The keys are written in stages, and an early return ends the work where the next
 * stage lacks its form: without a T183 neither signature block is written, even when an RC71 is
 * there. Where a value does not apply, such as the date of an unsigned form, its key is left
 * alone, so a map that already holds one keeps it.
 */
#include "CEfileKeyMap.h"
#include "CNetfileKeyMap.h"
#include "CTaxData_RC71.h"
#include "DateUtil.h"
#include "IndividualTaxData.h"
#include "TaxData_T183New.h"
#include <QDateTime>

namespace {
const char *const kDateFormat = "yyyy-MM-dd";
const char *const kTimeFormat = "hh:mm:ss";

// A time of day written with or without seconds, with one or two hour digits.
QTime parseTime(const QString &text)
{
    const QString t = text.trimmed();
    // QTime gives an invalid time when a format does not fit the text, so the formats are tried in
    // turn: 9:05 goes into the envelope as 09:05:00.
    for (const char *f : {"hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm"}) {
        const QTime time = QTime::fromString(t, QLatin1String(f));
        if (time.isValid())
            return time;
    }
    // The null time turns into an empty text in toString, so an unreadable entry leads to an empty
    // key rather than an error.
    return QTime();
}

// The RC71 keeps its signature moment as one text: "yyyy-MM-dd hh:mm:ss" or
// the ISO form with "T".
QDateTime parseDateTime(const QString &text)
{
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    return dt;
}

CString num(int n)
{
    return CString(QString::number(n));
}
} // namespace

void CEfileKeyMap::getEfileDataInfo(IndividualTaxData &person, FilingParamMap &params, ENUMTYPE_FORM formType,
                                    const Settings &settings)
{
    auto *t183 = dynamic_cast<TaxData_T183New *>(person.GetFormData(FORM_T183, false));
    auto *rc71 = dynamic_cast<CTaxData_RC71 *>(person.GetFormData(FORM_RC71, false));

    params["efilerID"] = settings.efilerNumber;
    params["efpasd"] = settings.password;
    params["dcn"] = t183 ? t183->getDCN() : CString();

    if (settings.testMode) {
        bool ok = false;
        // The number is parsed and written back, so 007 goes out as 7; text that is no number
        // leaves "testcaseID" untouched, as do 0 and negatives.
        const int testCase = params["testid"].trimmed().toInt(&ok);
        if (ok && testCase > 0)
            params["testcaseID"] = num(testCase);
    }

    CString sin, givenName, secondName, familyName, email;
    QDate birthDate;
    double balance = 0;
    person.GetPersonalBasicInfo(sin, givenName, secondName, familyName, email, birthDate, balance);
    if (CNetfileKeyMap::isReturningFiler(person)) {
        params["firsttime"] = "0";
    } else {
        params["firsttime"] = "1";
        params["givenname"] = givenName.isEmpty() ? CString("X") : givenName;
        params["secondname"] = secondName.isEmpty() ? CString("X") : secondName;
        params["familyname"] = familyName;
    }

    if (rc71)
        params["discounterRegNum"] = rc71->discounterRegNo.value();

    if (!t183)
        return;
    if (int(t183->preparerAuthIndicator) != 0) {
        params["preparerRepresent"] = "1";
        if (t183->preparerAuthExpiry.isValid())
            params["preparerRepresentExpDate"] = GetDateStr(t183->preparerAuthExpiry.value(), 2);
    }
    params["ENOAFlag"] = int(t183->noaIndicator) != 0 ? "1" : "0";
    // The form's choice is shifted by 2 for the envelope: a stored 0 goes out as 2, a stored 1 as
    // 3.
    params["precntctcode"] = num(int(t183->preAssessment) + 2);
    params["postcntctcode"] = num(int(t183->postAssessment) + 2);

    if (formType != FORM_T1)
        return;
    params["esigned_needed"] = " ";
    const bool signedT183 = int(t183->esignIndicator) != 0;
    params["esigned"] = signedT183 ? "1" : "0";
    if (signedT183) {
        params["esigndate"] = t183->signDate.value().toString(QLatin1String(kDateFormat));
        params["esigntime"] = parseTime(t183->signTime.value()).toString(QLatin1String(kTimeFormat));
    }

    if (!rc71)
        return;
    params["rc71_needed"] = " ";
    const bool signedRc71 = int(rc71->esignIndicator) != 0;
    params["rc71signed"] = signedRc71 ? "1" : "0";
    if (signedRc71) {
        // One text feeds two keys; if neither format fits it, both come out empty while
        // "rc71signed" stays 1.
        const QDateTime at = parseDateTime(rc71->esignDateTime.value());
        params["rc71signdate"] = at.date().toString(QLatin1String(kDateFormat));
        params["rc71signtime"] = at.time().toString(QLatin1String(kTimeFormat));
    }
}
