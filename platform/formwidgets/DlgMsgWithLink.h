#pragma once
// A message with a title, two lines and a link that opens in the browser,
// closed with OK. Every run goes through the message hook.
#include "BaseDialog.h"

class QLabel;

class DlgMsgWithLink : public BaseDialog
{
    Q_OBJECT
public:
    DlgMsgWithLink(const QString &title, QWidget *parent = nullptr);

    void setMsg1(const QString &text);
    void setMsg2(const QString &text);
    // The address to open; text is what the link shows (the address when empty).
    void setLink(const QString &url, const QString &text = QString());

    QString msg1() const { return m_msg1; }
    QString msg2() const { return m_msg2; }
    QString link() const { return m_url; }
    // What the message hook records: the lines and the link, one per line.
    QString messageText() const;

    // Sizes the dialog so every line shows whole (exec does it before showing).
    void fitToText();

    // 1 when closed with OK, 0 otherwise; scripted answers are those values.
    int exec() override;

    // Builds the dialog and runs it (through the message hook, like exec).
    static int showMessage(QWidget *parent, const QString &title, const QString &line1, const QString &line2,
                           const QString &link);

private:
    QLabel *m_lbl1;
    QLabel *m_lbl2;
    QLabel *m_lblLink;
    QString m_msg1, m_msg2, m_url;
};
