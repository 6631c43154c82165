#pragma once
// Spouse page of the new-return wizard (built and bound, not reached from
// the first page).
#include "PpgWizardPage.h"

class DataNewReturnBasic;

class NewReturnBasic_Spouse : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_Spouse(DataNewReturnBasic *data, QWidget *parent);

    void AssociateFormData() override;
    void initializePage() override;
    bool validatePage() override;

private:
    DataNewReturnBasic *m_pData;
};
