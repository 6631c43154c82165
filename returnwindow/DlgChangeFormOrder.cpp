#include "DlgChangeFormOrder.h"
#include "ui_DlgChangeFormOrder.h"
#include "IndividualTaxData.h"

DlgChangeFormOrder::DlgChangeFormOrder(IndividualTaxData *person, QWidget *parent)
    : QDialog(parent), ui(new Ui::DlgChangeFormOrder), m_pPerson(person)
{
    ui->setupUi(this);
    if (!m_pPerson)
        return;
    m_forms.reserve(m_pPerson->forms().size());
    for (STRUCT_FORMDATA_ITEM_2004 *rec : m_pPerson->forms()) {
        if (isFixedType(rec->type))
            continue;
        m_forms.push_back(rec);
        CString label;
        formDisplayName(false, rec, label);
        ui->listFormsWgt->addItem(label);
    }
    m_iCount = int(m_forms.size());
}

DlgChangeFormOrder::~DlgChangeFormOrder()
{
    delete ui;
}

std::vector<int> DlgChangeFormOrder::listedTypes() const
{
    std::vector<int> out;
    for (const STRUCT_FORMDATA_ITEM_2004 *rec : m_forms)
        out.push_back(rec->type);
    return out;
}

void DlgChangeFormOrder::swapRows(int from, int to)
{
    QListWidgetItem *item = ui->listFormsWgt->takeItem(from);
    ui->listFormsWgt->insertItem(to, item);
    ui->listFormsWgt->setCurrentRow(to);
    std::swap(m_forms[size_t(from)], m_forms[size_t(to)]);
}

void DlgChangeFormOrder::on_btnUp_clicked()
{
    const int r = ui->listFormsWgt->currentRow();
    if (r > 0 && r < m_iCount)
        swapRows(r, r - 1);
}

void DlgChangeFormOrder::on_btnDown_clicked()
{
    const int r = ui->listFormsWgt->currentRow();
    if (r >= 0 && r < m_iCount - 1)
        swapRows(r, r + 1);
}

void DlgChangeFormOrder::on_buttonBox_accepted()
{
    if (m_pPerson) {
        // The records are the person's own, so the list keeps its length and
        // owns each record once; only the non-fixed positions are refilled.
        size_t next = 0;
        for (STRUCT_FORMDATA_ITEM_2004 *&rec : m_pPerson->forms()) {
            if (next >= m_forms.size())
                break;
            if (!isFixedType(rec->type))
                rec = m_forms[next++];
        }
    }
    accept();
}
