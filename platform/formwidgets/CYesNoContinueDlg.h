#pragma once
// A warning that asks whether to go on: up to four lines of text, any of
// them a link, with Yes (go on) and No. Every run goes through the message
// hook; in scripted or batch mode nothing is shown and the answer is taken
// from the script (or the default: go on).
#include "BaseDialog.h"

class QLabel;
class QDialogButtonBox;

class CYesNoContinueDlg : public BaseDialog
{
    Q_OBJECT
public:
    CYesNoContinueDlg(const QString &title, QWidget *parent = nullptr);

    static QString defaultTitle() { return QStringLiteral("Corvella Warning Message"); }

    // Line 1 to 4. link: the text is a web address shown as a link to itself.
    void setMsg(int line, const QString &text, bool link = false);
    // A line showing linkText that opens target.
    void setLinkMsg(int line, const QString &linkText, const QString &target);
    QString lineText(int line) const;
    // The lines as recorded by the message hook: non-empty lines joined by
    // line breaks, a link line as its text and its target.
    QString messageText() const;

    // 1 (accepted: go on) or 0. Scripted answers are those values.
    int exec() override;

    // Asks text under title (empty: defaultTitle()); true to go on. Scripted
    // answers are QMessageBox::Yes or QMessageBox::No; the default is Yes.
    static bool warnYesNoMsg(QWidget *parent, const QString &title, const QString &text);
    static bool warnYesNoMsg(QWidget *parent, const QString &text);

private:
    QLabel *m_lines[4];
    QString m_recorded[4];
    QDialogButtonBox *m_buttons;
};
