#pragma once
// The base of the system's dialogs: a title and a parent; afterCreateUI()
// runs once the derived dialog has built its widgets.
#include <QDialog>

class BaseDialog : public QDialog
{
    Q_OBJECT
public:
    BaseDialog(const QString &title, QWidget *parent = nullptr);

    // Applies the title (when one was given) and grows the dialog to fit its content.
    virtual void afterCreateUI();

protected:
    QString m_title;
};
