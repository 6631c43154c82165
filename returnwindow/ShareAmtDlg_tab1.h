#pragma once
// The one page of the "Identify Shareable Amounts" wizard: per spouse the
// interest, donations and capital gain claimed now and the part that may be
// shared, the jointly held amounts, and the T1032 pension figures (shown
// only).
#include "PpgWizardPage.h"

namespace Ui {
class ShareAmtDlg_tab1;
}
class CFamilyTaxData;
class DataShareAmtDlg;

class ShareAmtDlg_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    ShareAmtDlg_tab1(DataShareAmtDlg *amounts, CFamilyTaxData *family, QWidget *parent = nullptr);
    ~ShareAmtDlg_tab1() override;

    void AssociateFormData() override;
    // Stores what is typed, the amount still in its editor included, and
    // bounds it; always true.
    bool validatePage() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    Ui::ShareAmtDlg_tab1 *ui;
    DataShareAmtDlg *m_pAmounts;
    CFamilyTaxData *m_pFamily;
};
