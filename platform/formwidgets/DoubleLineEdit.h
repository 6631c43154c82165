#pragma once
// An amount editor: dollars and cents, right-aligned, shown with thousands
// separators and two decimals. Only digits, separators, one point and a
// leading minus can be typed; an empty text is zero.
#include <QLineEdit>

class QValidator;

class DoubleLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit DoubleLineEdit(QWidget *parent = nullptr);

    // The largest amount a field takes and shows whole.
    static constexpr double kMaxAmount = 999999999.99;

    void setValue(double v);
    // The typed amount; 0 for an empty text. ok is false when the text is not an amount.
    double value(bool *ok = nullptr) const;

    // An editable amount of zero is shown blank by default; a display amount
    // (read-only or disabled) shows "0.00".
    void setBlankWhenZero(bool on) { m_blankZero = on; }

    // The text an amount is shown as.
    static QString format(double v);
    // The validator of amount editors: digits, separators, one point with up
    // to two decimals and a leading minus, in any locale.
    static QValidator *makeValidator(QObject *parent);
    // Reads a typed amount ("1,234.5", "-12", "$40"); false when it is none.
    static bool parse(const QString &text, double &out);

private:
    bool m_blankZero = true;
};
