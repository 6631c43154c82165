/*
 * Edits a dollar amount as text: the validator limits what can be typed, parse() turns text into a
 * number and format() turns a number into text. setValue() and value() join these to the widget.
 * Grouping commas and a point are used whatever the system locale is, so formatted text can be
 * parsed again.
 */
#include "DoubleLineEdit.h"
#include "NumberUtil.h"
#include <QLocale>
#include <QRegularExpressionValidator>

DoubleLineEdit::DoubleLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(20);
    setValidator(makeValidator(this));
}

QValidator *DoubleLineEdit::makeValidator(QObject *parent)
{
    // The minus comes before the dollar sign, as in "-$1,234.56". The 15 characters before the
    // point include the commas.
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?\\$?[0-9,]{0,15}(\\.[0-9]{0,2})?$")), parent);
}

QString DoubleLineEdit::format(double v)
{
    // Rounded to the cent first so that -0.004 does not show as "-0.00".
    double cents = qRound64(v * 100.0) / 100.0;
    if (cents == 0)
        cents = 0;
    static const QLocale en(QLocale::English, QLocale::Canada);
    return en.toString(cents, 'f', 2);
}

bool DoubleLineEdit::parse(const QString &text, double &out)
{
    QString s = text.trimmed();
    s.remove(QLatin1Char(',')).remove(QLatin1Char('$')).remove(QLatin1Char(' '));
    // The validator lets these beginnings of a number stand, so they read as zero and not as
    // errors.
    if (s.isEmpty() || s == QLatin1String("-") || s == QLatin1String(".") || s == QLatin1String("-.")) {
        out = 0;
        return true;
    }
    bool ok = false;
    // The commas are gone by now, so "$1,234.5" arrives as "1234.5". On failure out is left
    // unchanged.
    const double d = QLocale::c().toDouble(s, &ok);
    if (!ok)
        return false;
    out = d;
    return true;
}

void DoubleLineEdit::setValue(double v)
{
    // Only an editor the user can type in is blanked for zero.
    const bool display = isReadOnly() || !isEnabled();
    if (m_blankZero && !display && !isNonZero(v))
        setText(QString());
    else
        setText(format(v));
}

double DoubleLineEdit::value(bool *ok) const
{
    double d = 0;
    const bool good = parse(text(), d);
    if (ok)
        *ok = good;
    // Unreadable text also gives 0, so a caller that must tell it from a real zero has to pass ok.
    return good ? d : 0.0;
}
