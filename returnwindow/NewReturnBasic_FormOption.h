#pragma once
// Last page of the new-return wizard: the forms and schedules to start with.
#include "PpgWizardPage.h"

class DataNewReturnBasic;

class NewReturnBasic_FormOption : public PpgWizardPage
{
    Q_OBJECT
public:
    NewReturnBasic_FormOption(DataNewReturnBasic *data, QWidget *parent);

    void AssociateFormData() override;
    bool validatePage() override;
};
