#pragma once
// The one page of the couple wizard: the paths of two single return files.
#include "PpgWizardPage.h"

class TabWndApp;
class QLineEdit;

class DlgCoupleReturn_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent);

    void AssociateFormData() override {}
    bool validatePage() override;

    QString firstPath() const { return m_strFile1; }
    QString secondPath() const { return m_strFile2; }
    // The file chooser: true when a name was chosen.
    bool chooseFile(QString &out);

public Q_SLOTS:
    void on_btnBtn1_clicked();
    void on_btnBtn2_clicked();

private:
    TabWndApp *m_pApp;
    QString m_strFile1;
    QString m_strFile2;
    QLineEdit *m_edit1;
    QLineEdit *m_edit2;
};
