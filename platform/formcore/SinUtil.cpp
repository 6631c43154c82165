#include "SinUtil.h"

bool CheckSIN(const QString &sin, bool allowSeparators)
{
    QString digits;
    for (QChar c : sin) {
        if (allowSeparators && (c == QLatin1Char(' ') || c == QLatin1Char('-')))
            continue;
        digits += c;
    }
    if (digits.size() != 9)
        return false;
    int sum = 0;
    bool allZero = true;
    for (int i = 0; i < 9; ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        int d = c.unicode() - '0';
        if (d)
            allZero = false;
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return !allZero && sum % 10 == 0;
}

bool CheckSIN(const char *utf8, bool allowSeparators)
{
    return CheckSIN(QString::fromUtf8(utf8 ? utf8 : ""), allowSeparators);
}

bool CheckSIN(const std::string &utf8, bool allowSeparators)
{
    return CheckSIN(QString::fromStdString(utf8), allowSeparators);
}
