#include "DlgDeCoupleReturn.h"
#include "ui_DlgDeCoupleReturn.h"
#include "CFamilyTaxData.h"

DlgDeCoupleReturn::DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgDeCoupleReturn), m_pFamily(family)
{
    ui->setupUi(this);
    if (!m_pFamily)
        return;
    for (IndividualTaxData *p : {m_pFamily->getTaxpayer(), m_pFamily->getSpouse()}) {
        CString name;
        p->getFedStringClaimed(17, name);
        ui->comboBox->addItem(name);
    }
}

DlgDeCoupleReturn::~DlgDeCoupleReturn()
{
    delete ui;
}

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    if (m_pFamily)
        m_pFamily->DeCoupleReturn(ui->comboBox->currentIndex() == 1);
    accept();
}
