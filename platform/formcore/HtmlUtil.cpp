/*
 * Builds report HTML by appending fragments to a string the caller owns. A table needs its start,
 * rows and end called in that order, as nothing here tracks an open table.
 */
#include "HtmlUtil.h"

CString convertToHtmlString(const QString &text)
{
    // The apostrophe is replaced last; done earlier, its entity's ampersand would be escaped
    // again.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

int toHtmlOneLineItem(CString &out, const QString &value, const QString &label, const QString &suppress)
{
    const QString v = value.trimmed();
    // Only the value is trimmed: " 0 " matches a suppress text of "0", but not one of "0 ".
    if (v.isEmpty() || v.compare(suppress, Qt::CaseInsensitive) == 0)
        return 0;
    out += convertToHtmlString(label) + QLatin1String(": ") + convertToHtmlString(v) + QLatin1String("<br>\n");
    return 1;
}

void toHtmlNewLine(CString &out)
{
    out += QLatin1String("<br>\n");
}

void toHtmlTableStart(CString &out)
{
    out += QLatin1String("<table border='1' cellspacing='0' cellpadding='3'>\n");
}

void toHtmlOneTableRow(CString &out, const QString &amount, const QString &label, const QString &note)
{
    out += QLatin1String("<tr><td align='right'>") + convertToHtmlString(amount) + QLatin1String("</td><td>")
        + convertToHtmlString(label) + QLatin1String("</td><td>") + convertToHtmlString(note)
        + QLatin1String("</td></tr>\n");
}

void toHtmlTableEnd(CString &out)
{
    out += QLatin1String("</table>\n");
}
