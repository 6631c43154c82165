#include "ShareAmtDlg_tab1.h"
#include "ui_ShareAmtDlg_tab1.h"
#include "CFamilyTaxData.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"

namespace {
const char *const kBound[] = {
    "fld_BankInterest_1_Claimed", "fld_BankInterest_1", "fld_BankInterest_2_Claimed", "fld_BankInterest_2",
    "fld_BankInterest_3",         "fld_Donation_1_Claimed", "fld_Donation_1",     "fld_Donation_2_Claimed",
    "fld_Donation_2",             "fld_Donation_3",     "fld_CapGain_1_Claimed", "fld_CapGain_1",
    "fld_CapGain_2_Claimed",      "fld_CapGain_2",      "fld_CapGain_3",      "fld_Pension_1_Claimed",
    "fld_Pension_1",              "fld_Pension_2_Claimed", "fld_Pension_2"};

QString fullName(IndividualTaxData *p)
{
    CString name;
    if (p)
        p->getFedStringClaimed(17, name);
    return name;
}
} // namespace

ShareAmtDlg_tab1::ShareAmtDlg_tab1(DataShareAmtDlg *amounts, CFamilyTaxData *family, QWidget *parent)
    : PpgWizardPage(amounts, nullptr, parent), ui(new Ui::ShareAmtDlg_tab1), m_pAmounts(amounts), m_pFamily(family)
{
    ui->setupUi(this);
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1()
{
    delete ui;
}

void ShareAmtDlg_tab1::AssociateFormData()
{
    for (const char *name : kBound)
        bindField(QString::fromLatin1(name));
}

bool ShareAmtDlg_tab1::validatePage()
{
    // "Optimize" may be clicked while an amount is still in its editor: the
    // editor has not reported it, so every widget is stored here.
    PpgWizardPage::validatePage();
    if (m_pAmounts)
        m_pAmounts->Calculate();
    return true;
}

void ShareAmtDlg_tab1::showEvent(QShowEvent *e)
{
    PpgWizardPage::showEvent(e);
    if (!m_pFamily)
        return;
    ui->FullName1->setText(fullName(m_pFamily->getTaxpayer()));
    ui->FullName2->setText(fullName(m_pFamily->getSpouse()));
}
