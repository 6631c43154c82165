#include "AddTaxFormDlg.h"
#include "ui_AddTaxFormDlg.h"
#include "TabWndApp.h"

QString AddTaxFormDlg::s_strFilter;

AddTaxFormDlg::AddTaxFormDlg(std::list<unsigned int> &jurisdictions, QWidget *parent)
    : QDialog(parent), ui(new Ui::AddTaxFormDlg), m_pJurisdictions(&jurisdictions)
{
    ui->setupUi(this);
    // Setting the kept filter fills the list through the text-changed slot;
    // an empty filter changes no text, so the list is filled here as well.
    ui->edtFilter->setText(s_strFilter);
    refreshFormList();
}

AddTaxFormDlg::~AddTaxFormDlg()
{
    delete ui;
}

void AddTaxFormDlg::refreshFormList()
{
    ui->cmbTaxForms->clear();
    ui->cmbTaxForms->LoadTaxForms(TabWndApp::s_appPurpose, *m_pJurisdictions, ui->edtFilter->text());
}

int AddTaxFormDlg::getSelectedForm()
{
    if (m_bQuickChoice)
        return m_iQuickType;
    return ui->cmbTaxForms->GetCurSelData();
}

void AddTaxFormDlg::on_edtFilter_textChanged(const QString &text)
{
    s_strFilter = text;
    refreshFormList();
}

void AddTaxFormDlg::on_btnClear_clicked()
{
    ui->edtFilter->clear();
    s_strFilter.clear();
}

void AddTaxFormDlg::quickChoice(int type)
{
    m_bQuickChoice = true;
    m_iQuickType = type;
    accept();
}

void AddTaxFormDlg::on_btnAddT2125_clicked() { quickChoice(125); }
void AddTaxFormDlg::on_btnAddT2042_clicked() { quickChoice(21); }
void AddTaxFormDlg::on_btnAddCommission_clicked() { quickChoice(131); }
void AddTaxFormDlg::on_btnAddT776_clicked() { quickChoice(12); }
void AddTaxFormDlg::on_btnAddT2209_clicked() { quickChoice(35); }
void AddTaxFormDlg::on_btnAddSch7_clicked() { quickChoice(7); }
void AddTaxFormDlg::on_btnAddSch11_clicked() { quickChoice(11); }
void AddTaxFormDlg::on_btnAddSch5_clicked() { quickChoice(6); }
void AddTaxFormDlg::on_btnAddSch9_clicked() { quickChoice(9); }
