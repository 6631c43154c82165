#pragma once
// One fixed-width text field of a barcode header. Whatever it is given, it
// always outputs exactly its width: a shorter text is filled with blanks on
// the right (or as the setter says), a longer one is cut to the width. A
// field without a default outputs blanks until it is set.
#include <QString>

class FixedBarcodeItem
{
public:
    FixedBarcodeItem(int width, const QString &defaultText);

    int width() const { return m_width; }
    // The text, left-aligned, blanks after it.
    void SetValue(const QString &text);
    // The text right-aligned, the left filled with fill.
    void SetValueLeftPadding(const QString &text, QChar fill);
    // The text left-aligned, the right filled with fill.
    void SetValueRightPadding(const QString &text, QChar fill);
    // The whole width filled with one character.
    void SetAllCharsTo(QChar c);

    // Exactly width() characters.
    const QString &text() const { return m_text; }

private:
    int m_width;
    QString m_text;
};
