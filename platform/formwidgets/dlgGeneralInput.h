#pragma once
// Asks for one text (a password, a name) under up to four message lines:
// lines 0 and 1 above the box, 2 and 3 below. In password mode the text is
// echoed as dots, never filled in beforehand and never recorded. Every run
// goes through the message hook (scripted: the next pushed input; none
// queued, or batch mode: cancelled).
#include "BaseDialog.h"

class QLabel;
class QLineEdit;

class dlgGeneralInput : public BaseDialog
{
    Q_OBJECT
public:
    dlgGeneralInput(const QString &title, QWidget *parent = nullptr);

    void setMsg(int index, const QString &text);
    void setPasswordMode(bool on);
    bool isPasswordMode() const;
    // The starting text (ignored in password mode).
    void setText(const QString &text);
    // The typed text after an accepted run.
    QString getText() const { return m_text; }
    // The message lines joined by line breaks (what the hook records).
    QString messageText() const;

    // QDialog::Accepted when a text was given, Rejected when cancelled.
    int exec() override;

private:
    QLabel *m_lines[4];
    QString m_msgs[4];
    QLineEdit *m_edit;
    QString m_text;
};
