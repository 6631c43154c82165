/*
 * Turns a tuition certificate into HTML and into slip form fields. Parsing fills just the
 * per-session arrays, with m_sessionCount as the number of rows in use; the school name and the
 * other boxes come from the base class. Both output methods walk the rows below that count, so
 * parseXMLData has to run before them.
 */
#include "TaxSlipT2202.h"
#include "HtmlUtil.h"
#include "NumberUtil.h"
#include "TaxData_Slip_T2202.h"

using namespace TaxSlipText;

TaxSlipT2202::TaxSlipT2202() : TaxSlip(25) {}

int TaxSlipT2202::parseXMLData(const TiXmlElement *slip)
{
    // A missing slip, period list or first period leaves p null, so the loop adds no row and the
    // count stays as it was.
    const TiXmlElement *periods = slip ? slip->FirstChildElement("TuitionSessionPeriods") : nullptr;
    const TiXmlElement *p = periods ? periods->FirstChildElement("TuitionSessionPeriod") : nullptr;
    // The first session and every sibling after it, up to four.
    for (; p && m_sessionCount < kMaxSessions; p = p->NextSiblingElement()) {
        // The old count is the row to fill and the new count is the number of rows used: the first
        // session goes to row 0 and makes the count 1. Nothing resets it here, so a second parse
        // of the same object appends rows.
        const int k = m_sessionCount++;
        m_from[k] = getElementSubEleStringText(p, "FromPeriod").toStdString();
        m_to[k] = getElementSubEleStringText(p, "ToPeriod").toStdString();
        m_partTimeMonths[k] = getElementSubEleStringText(p, "PartTimeMonthCount").toStdString();
        m_fullTimeMonths[k] = getElementSubEleStringText(p, "FullTimeMonthCount").toStdString();
        m_eligibleFees[k] = getElementSubEleStringText(p, "TuitionSessionEligibleFeesAmount").toStdString();
    }
    return 0;
}

int TaxSlipT2202::toHtml(CString &out, int)
{
    static const std::pair<const char *, const char *> boxes[] = {
        {"11", "Box 11 - School Type"},
        {"12", "Box 12 - Flying School or club"},
        {"13", "Box 13 - Name of Program or Course"},
        {"14", "Box 14 - Student Number"},
        {"15", "Box 15 - Filer Account Number"},
        {"24", "Box 24 - Total number of months part-time"},
        {"25", "Box 25 - Total number of months full-time"},
        {"26", "Box 26 - Total eligible tuition fee"},
    };
    out += QLatin1String("<h4>");
    toHtmlOneLineItem(out, cstr(m_issuerName), QStringLiteral("School Name"));
    for (const auto &b : boxes)
        toHtmlOneLineItem(out, getNumberedBoxCStrValue(b.first), QString::fromLatin1(b.second));
    // Rows count from 0 but are shown from 1, so k = 1 prints as Session: 2.
    for (int k = 0; k < m_sessionCount; ++k) {
        toHtmlNewLine(out);
        out += QStringLiteral("Session: %1<br>\n").arg(k + 1);
        toHtmlOneLineItem(out, cstr(m_from[k]), QStringLiteral("Box 19 - From (YYYY-MM)"));
        toHtmlOneLineItem(out, cstr(m_to[k]), QStringLiteral("Box 20 - To (YYYY-MM)"));
        toHtmlOneLineItem(out, cstr(m_partTimeMonths[k]), QStringLiteral("Box 21 - Number of months part-time"),
                          QStringLiteral("0"));
        toHtmlOneLineItem(out, cstr(m_fullTimeMonths[k]), QStringLiteral("Box 22 - Number of months full-time"),
                          QStringLiteral("0"));
        toHtmlOneLineItem(out, cstr(m_eligibleFees[k]), QStringLiteral("Box 23 - Eligible tuition fee"));
    }
    out += QLatin1String("</h4>");
    return 0;
}

int TaxSlipT2202::copyToSlipData(CTaxData_Form *slip)
{
    auto *s = dynamic_cast<TaxData_Slip_T2202 *>(slip);
    if (!s)
        return 0;
    s->box10 = getNumberedBoxCStrValue("10");
    s->box11 = getNumberedBoxCStrValue("11");
    s->box12 = getNumberedBoxCStrValue("12");
    s->box13 = getNumberedBoxCStrValue("13");
    s->box14 = getNumberedBoxCStrValue("14");
    s->box15 = getNumberedBoxCStrValue("15");
    // The form has a separately named field for each session box. This table of pointers lets one
    // loop fill them all; k = 1 writes s2box19 to s2box23.
    struct Session
    {
        CStringField *from, *to;
        CFloatField *partTime, *fullTime, *fees;
    };
    // The initializers are positional, so each row must follow the member order of Session.
    // Swapping s1box21 and s1box22 would still compile but exchange part-time and full-time
    // months.
    const Session sessions[kMaxSessions] = {
        {&s->s1box19, &s->s1box20, &s->s1box21, &s->s1box22, &s->s1box23},
        {&s->s2box19, &s->s2box20, &s->s2box21, &s->s2box22, &s->s2box23},
        {&s->s3box19, &s->s3box20, &s->s3box21, &s->s3box22, &s->s3box23},
        {&s->s4box19, &s->s4box20, &s->s4box21, &s->s4box22, &s->s4box23},
    };
    // Form fields of sessions past the count keep their values. Dates stay text, while months and
    // fees become numbers.
    for (int k = 0; k < m_sessionCount && k < kMaxSessions; ++k) {
        *sessions[k].from = cstr(m_from[k]);
        *sessions[k].to = cstr(m_to[k]);
        *sessions[k].partTime = myStringToDouble(m_partTimeMonths[k]);
        *sessions[k].fullTime = myStringToDouble(m_fullTimeMonths[k]);
        *sessions[k].fees = myStringToDouble(m_eligibleFees[k]);
    }
    return 1;
}
