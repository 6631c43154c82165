#include "NumberUtil.h"
#include <QLocale>
#include <cmath>

double myStringToDouble(const QString &text)
{
    QString t;
    t.reserve(text.size());
    for (QChar c : text) {
        if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('$'))
            continue;
        t += c;
    }
    if (t.isEmpty())
        return 0.0;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

double myStringToDouble(const std::string &utf8)
{
    return myStringToDouble(QString::fromStdString(utf8));
}

double myStringToDouble(const char *utf8)
{
    return myStringToDouble(QString::fromUtf8(utf8 ? utf8 : ""));
}

void myDoubleToString(double value, int format, CString &out)
{
    const bool grouped = format < 0;
    int decimals = grouped ? -format : format;
    if (decimals > 10)
        decimals = 10;
    if (!std::isfinite(value))
        value = 0.0;
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // drops the sign of -0
    QLocale loc = QLocale::c();
    if (grouped) {
        loc.setNumberOptions(QLocale::DefaultNumberOptions);
        out = loc.toString(rounded, 'f', decimals);
    } else {
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        out = loc.toString(rounded, 'f', decimals);
    }
}

CString myDoubleToString(double value, int format)
{
    CString s;
    myDoubleToString(value, format, s);
    return s;
}

double div(double numerator, double denominator, double ifZero)
{
    return denominator == 0.0 ? ifZero : numerator / denominator;
}

