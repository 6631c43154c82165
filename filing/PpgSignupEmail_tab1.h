#pragma once
// The online-mail sign-up page shown before a first NETFILE when the T1 has
// no e-mail address: two answers in the button group fld_signup; Finish is
// refused until one of them is chosen.
#include "PpgWizardPage.h"

class DataPpgSignupEmail;
class Ui_PpgSignupEmail_tab1;

class PpgSignupEmail_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    PpgSignupEmail_tab1(DataPpgSignupEmail *data, QWidget *parent = nullptr);
    ~PpgSignupEmail_tab1() override;

    void AssociateFormData() override;
    // Stores the page; true only when fld_signup is 0 or 1.
    bool validatePage() override;

private:
    Ui_PpgSignupEmail_tab1 *ui;
    DataPpgSignupEmail *m_pData;
};
