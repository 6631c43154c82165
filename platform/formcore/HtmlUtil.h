#pragma once
// Small HTML builders for reports; every value and label is escaped.
#include "CString.h"

// The text escaped for HTML (& < > " ').
CString convertToHtmlString(const QString &text);

// Appends "label: value<br>\n" with the value trimmed. No line, and result 0,
// when the trimmed value is empty or equals the suppress text ignoring case;
// otherwise result 1.
int toHtmlOneLineItem(CString &out, const QString &value, const QString &label,
                      const QString &suppress = QString());
// Appends "<br>\n".
void toHtmlNewLine(CString &out);

// A three-column table: "<table border='1' cellspacing='0' cellpadding='3'>\n",
// one "<tr><td align='right'>amount</td><td>label</td><td>note</td></tr>\n" per
// row, "</table>\n".
void toHtmlTableStart(CString &out);
void toHtmlOneTableRow(CString &out, const QString &amount, const QString &label, const QString &note);
void toHtmlTableEnd(CString &out);
