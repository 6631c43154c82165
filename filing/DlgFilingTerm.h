#pragma once
// The terms a user agrees to before a CRA service is used: two headings, a
// link, the terms as HTML from a resource and the agreement beside a check
// box. OK closes the dialog as accepted only with the box ticked.
#include <QDialog>

class QAbstractButton;
class Ui_DlgFilingTerm;

class DlgFilingTerm : public QDialog
{
    Q_OBJECT
public:
    DlgFilingTerm(int refile, QWidget *parent);
    ~DlgFilingTerm() override;

    // Each heading is replaced only when its text is not empty.
    void setHeader(const QString &header1, const QString &header2);
    // The agreement text, the link (its own visible text), the window title
    // and the resource path of the terms.
    void setMsg(const QString &agreement, const QString &link, const QString &title, const char *termsResource);

public Q_SLOTS:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    int m_refile;
    Ui_DlgFilingTerm *ui;
};
