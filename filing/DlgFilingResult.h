#pragma once
// The outcome of an online filing: an overview line, the details as HTML
// (whose https links open in the browser), a line below them and a link to a
// local file (the filing result file or the success log).
#include <QDialog>

class Ui_DlgFilingResult;

class DlgFilingResult : public QDialog
{
    Q_OBJECT
public:
    DlgFilingResult(const QString &title, QWidget *parent);
    ~DlgFilingResult() override;

    // path: a plain local path; the link opens that file.
    void setMsg(const QString &overview, const QString &details, const QString &bottom, const QString &path);

private:
    QString m_path;
    Ui_DlgFilingResult *ui;
};
