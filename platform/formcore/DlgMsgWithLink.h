#pragma once
// A message dialog with a title, two message lines and a clickable link.
#include <QDialog>

class DlgMsgWithLink : public QDialog
{
    Q_OBJECT
public:
    DlgMsgWithLink(const QString &title, const QString &line1, const QString &line2, const QString &link,
                   QWidget *parent = nullptr);

    // Runs the dialog modally through the message hook (scripted and batch
    // runs record it instead); the text recorded is the lines and the link,
    // one per line.
    static int showMessage(QWidget *parent, const QString &title, const QString &line1, const QString &line2,
                           const QString &link);
};
