#include "DlgChangeProv_tab1.h"
#include "ui_DlgChangeProv_tab1.h"
#include "DataDlgChangeProv.h"

DlgChangeProv_tab1::DlgChangeProv_tab1(DataDlgChangeProv *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::DlgChangeProv_tab1), m_pData(data)
{
    ui->setupUi(this);
    // A return moved to a province or territory (codes 1 to 13) could not be
    // opened again by this edition: only its own jurisdictions are offered.
    ui->fld_NewTaxProv->LoadProvForNonResi();
    ui->fld_NewTaxProv->setCurrentIndex(-1);
}

DlgChangeProv_tab1::~DlgChangeProv_tab1()
{
    delete ui;
}

void DlgChangeProv_tab1::AssociateFormData()
{
    bindField(QStringLiteral("fld_NewTaxProv"));
    bindField(QStringLiteral("fld_ChgBoth"));
}

bool DlgChangeProv_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    return m_pData && int(m_pData->fld_NewTaxProv) > 0;
}
