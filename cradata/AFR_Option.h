#pragma once
// The auto-fill wizard's choice: everything, or only the ticked kinds of
// slips and CRA figures. The page opens with everything chosen.
#include "PpgWizardPage.h"

class DataAFR;
namespace Ui {
class AFR_Option;
}

class AFR_Option : public PpgWizardPage
{
    Q_OBJECT
public:
    AFR_Option(DataAFR *data, QWidget *parent);
    ~AFR_Option() override;

    void AssociateFormData() override;
    // Stores the widgets; valid when the fill option is 0 or 1.
    bool validatePage() override;

private:
    DataAFR *m_pData;
    Ui::AFR_Option *ui;
};
