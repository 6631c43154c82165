#pragma once
// The auto-fill wizard's notice of what the fill leaves to the user.
#include "PpgWizardPage.h"

class DataAFR;
namespace Ui {
class AFR_Message;
}

class AFR_Message : public PpgWizardPage
{
    Q_OBJECT
public:
    AFR_Message(DataAFR *data, QWidget *parent);
    ~AFR_Message() override;

    void AssociateFormData() override {}
    bool validatePage() override { return true; }

private:
    Ui::AFR_Message *ui;
};
