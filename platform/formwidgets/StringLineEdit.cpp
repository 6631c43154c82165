/*
 * Caps the text at 255 characters and switches between password and normal echo.
 */
#include "StringLineEdit.h"

StringLineEdit::StringLineEdit(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(255);
}

void StringLineEdit::setPasswordMode(bool on)
{
    setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}
