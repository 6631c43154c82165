#pragma once
// A one-line text editor for names, identifiers and address lines.
#include <QLineEdit>

class StringLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit StringLineEdit(QWidget *parent = nullptr);

    // The password echo hides the text and refuses copy and drag.
    void setPasswordMode(bool on);
    bool isPasswordMode() const { return echoMode() == QLineEdit::Password; }
};
