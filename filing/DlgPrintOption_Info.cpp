/*
 * Collects the print choices into static members that outlive the dialog and are shared by all its
 * instances. Opening it loads the client-letter choice from the settings, and Print copies every
 * control into the statics before accepting. printFlags then turns three of them into one number
 * without needing a dialog.
 */
#include "DlgPrintOption_Info.h"
#include "ui_DlgPrintOption_Info.h"
#include "AppServices.h"
#include "CT1AppConfig.h"

int DlgPrintOption_Info::m_iPrintOption = 0;
int DlgPrintOption_Info::m_iPrintCurForm = 0;
int DlgPrintOption_Info::m_iPrintClientLetter = -1;
int DlgPrintOption_Info::m_iPrintFullSIN = 0;
int DlgPrintOption_Info::m_iPrintReceipt = 0;

DlgPrintOption_Info::DlgPrintOption_Info(bool allowCondensed, QWidget *parent)
    : QDialog(parent), m_bAllowCondensed(allowCondensed), ui(new Ui_DlgPrintOption_Info)
{
    ui->setupUi(this);
    ui->fld_PrintOption_0->setChecked(true);
    if (!m_bAllowCondensed) {
        ui->fld_PrintOption_1->setEnabled(false);
        ui->fld_PrintOption_1->setText(QStringLiteral("Condensed print, not applicable"));
    }
    const CT1AppConfig *config = AppServices::config();
    // This overwrites the stored choice as soon as the dialog is built, so it holds the setting
    // even after Cancel; without a configuration it is 0.
    m_iPrintClientLetter = config ? config->PrntClientLetter : 0;
    ui->fld_ClientLetter->setChecked(m_iPrintClientLetter != 0);
}

DlgPrintOption_Info::~DlgPrintOption_Info()
{
    delete ui;
}

// The values share no bits (36 is 32 + 4), so adding them works like a bitwise or: letter and
// invoice give 44, all three 60.
int DlgPrintOption_Info::printFlags()
{
    int flags = 0;
    if (m_iPrintClientLetter == 1)
        flags += 36;
    if (m_iPrintReceipt != 0)
        flags += 8;
    if (m_iPrintFullSIN != 0)
        flags += 16;
    return flags;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    // The statics are written before accept, so a caller that sees the dialog accepted reads the
    // new choices.
    m_iPrintOption = ui->fld_PrintOption_1->isChecked() ? 1 : 0;
    m_iPrintCurForm = ui->fld_CurFormOnly->isChecked() ? 1 : 0;
    m_iPrintClientLetter = ui->fld_ClientLetter->isChecked() ? 1 : 0;
    m_iPrintFullSIN = ui->fld_FullSIN->isChecked() ? 1 : 0;
    m_iPrintReceipt = ui->fld_Invoice->isChecked() ? 1 : 0;
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked()
{
    reject();
}
