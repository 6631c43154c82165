#include "PpgSignupEmail_tab1.h"

#include "DataPpgSignupEmail.h"
#include "ui_PpgSignupEmail_tab1.h"

PpgSignupEmail_tab1::PpgSignupEmail_tab1(DataPpgSignupEmail *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui_PpgSignupEmail_tab1), m_pData(data)
{
    ui->setupUi(this);
}

PpgSignupEmail_tab1::~PpgSignupEmail_tab1()
{
    delete ui;
}

void PpgSignupEmail_tab1::AssociateFormData()
{
    // The buttons' ids are their name suffixes (0 sign up, 1 decline); a
    // click stores the answer through the base page.
    bindField(QStringLiteral("fld_signup"));
}

bool PpgSignupEmail_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    if (!m_pData)
        return false;
    const int answer = int(m_pData->fld_signup);
    return answer == 0 || answer == 1;
}
