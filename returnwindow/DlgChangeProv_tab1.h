#pragma once
// The page of the province-change wizard: the new jurisdiction, chosen from
// this edition's own, and whether both spouses move.
#include "PpgWizardPage.h"

namespace Ui {
class DlgChangeProv_tab1;
}
class DataDlgChangeProv;

class DlgChangeProv_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgChangeProv_tab1(DataDlgChangeProv *data, QWidget *parent = nullptr);
    ~DlgChangeProv_tab1() override;

    void AssociateFormData() override;
    // Stores the widgets; true only when a jurisdiction is chosen.
    bool validatePage() override;

private:
    Ui::DlgChangeProv_tab1 *ui;
    DataDlgChangeProv *m_pData;
};
