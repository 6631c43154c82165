/*
 * Cuts a text to the field width and then pads it, so the stored text is exactly that long.
 */
#include "FixedBarcodeItem.h"
#include <algorithm>

// A negative width becomes 0, because left() with a negative count returns the whole text.
FixedBarcodeItem::FixedBarcodeItem(int width, const QString &defaultText) : m_width(std::max(0, width))
{
    SetValue(defaultText);
}

void FixedBarcodeItem::SetValue(const QString &text)
{
    SetValueRightPadding(text, QLatin1Char(' '));
}

void FixedBarcodeItem::SetValueLeftPadding(const QString &text, QChar fill)
{
    m_text = text.left(m_width).rightJustified(m_width, fill);
}

void FixedBarcodeItem::SetValueRightPadding(const QString &text, QChar fill)
{
    m_text = text.left(m_width).leftJustified(m_width, fill);
}

void FixedBarcodeItem::SetAllCharsTo(QChar c)
{
    m_text = QString(m_width, c);
}
