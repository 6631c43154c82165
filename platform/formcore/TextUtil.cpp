#include "TextUtil.h"
#include <QRegularExpression>
#include <cctype>

bool stringEndwith(const std::string &text, const std::string &suffix, bool ignoreCase)
{
    if (suffix.size() > text.size())
        return false;
    const size_t off = text.size() - suffix.size();
    for (size_t i = 0; i < suffix.size(); ++i) {
        char a = text[off + i];
        char b = suffix[i];
        if (ignoreCase) {
            a = char(std::tolower(static_cast<unsigned char>(a)));
            b = char(std::tolower(static_cast<unsigned char>(b)));
        }
        if (a != b)
            return false;
    }
    return true;
}

bool stringEndwith(const QString &text, const QString &suffix, bool ignoreCase)
{
    return text.endsWith(suffix, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool stringEndwith(const char *text, const char *suffix, bool ignoreCase)
{
    return stringEndwith(std::string(text ? text : ""), std::string(suffix ? suffix : ""), ignoreCase);
}

bool checkEmail(const QString &text)
{
    // Anchored as a whole: a "$" alone would let a trailing line break through.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*"
        "@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\\.)+[A-Za-z]{2,}")));
    if (text.isEmpty() || text.size() > 254)
        return false;
    return re.match(text).hasMatch();
}

bool checkEmail(const std::string &utf8)
{
    return checkEmail(QString::fromStdString(utf8));
}

bool checkEmail(const char *utf8)
{
    return checkEmail(QString::fromUtf8(utf8 ? utf8 : ""));
}

CString GetRawPostcode(const QString &postcode)
{
    QString out;
    for (QChar c : postcode) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        out += c.toUpper();
    }
    return out;
}

CString GetRawPhoneStr(const QString &phone, bool digitsOnly)
{
    QString out;
    if (digitsOnly) {
        for (QChar c : phone) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                out += c;
        }
        if (out.size() == 11 && out.startsWith(QLatin1Char('1')))
            out.remove(0, 1);
        return out;
    }
    for (QChar c : phone) {
        if (c.isSpace() || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('-')
            || c == QLatin1Char('.'))
            continue;
        out += c;
    }
    return out;
}

bool ChkPhoneStrHasSomething(const QString &phone)
{
    for (QChar c : phone) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    }
    return false;
}
