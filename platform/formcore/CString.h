/*
 * Extends QString with conversions that read narrow text as UTF-8 and with short method names that
 * forward to Qt. The class adds no data of its own, so handing one over as a plain QString loses
 * nothing. Trim and the case changes alter the object and return it for chaining, while Left,
 * Right and Mid return a new text.
 */
#pragma once
// The text class of nearly all data: a QString that also speaks UTF-8 bytes
// and printf-style formatting.
#include <QString>
#include <QByteArray>
#include <string>
#include <cstdarg>

class CString : public QString
{
public:
    CString() = default;
    CString(const QString &s) : QString(s) {}
    CString(QString &&s) : QString(std::move(s)) {}
    // A null pointer counts as empty text, here and in the assignment below.
    CString(const char *utf8) : QString(QString::fromUtf8(utf8 ? utf8 : "")) {}
    CString(const std::string &utf8) : QString(QString::fromStdString(utf8)) {}
    CString(const QByteArray &utf8) : QString(QString::fromUtf8(utf8)) {}
    CString(QChar c) : QString(c) {}

    CString &operator=(const QString &s) { QString::operator=(s); return *this; }
    CString &operator=(const char *utf8) { QString::operator=(QString::fromUtf8(utf8 ? utf8 : "")); return *this; }
    CString &operator=(const std::string &utf8) { QString::operator=(QString::fromStdString(utf8)); return *this; }

    // printf-style; %s takes UTF-8 bytes. Returns *this.
    CString &Format(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    CString &FormatV(const char *fmt, va_list ap);
    static CString Formatted(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

    // Counts UTF-16 units, not UTF-8 bytes: "é" as one character has length 1, but utf8() gives
    // two bytes.
    int GetLength() const { return int(size()); }
    bool IsEmpty() const { return isEmpty(); }
    void Empty() { clear(); }
    CString &Trim() { *this = trimmed(); return *this; }
    CString &MakeUpper() { *this = toUpper(); return *this; }
    CString &MakeLower() { *this = toLower(); return *this; }
    CString Left(int n) const { return left(n); }
    CString Right(int n) const { return right(n); }
    // n = -1 takes everything from pos to the end.
    CString Mid(int pos, int n = -1) const { return mid(pos, n); }
    // Gives -1 when s does not occur.
    int Find(const QString &s, int from = 0) const { return int(indexOf(s, from)); }

    QByteArray utf8() const { return toUtf8(); }
    std::string str() const { return toStdString(); }
};

inline CString operator+(const CString &a, const char *b) { return CString(QString(a) + QString::fromUtf8(b)); }
