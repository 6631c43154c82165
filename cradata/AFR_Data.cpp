/*
 * Appends the report to the page's text widget once, at construction; later changes to the string
 * are not shown.
 */
#include "AFR_Data.h"
#include "ui_AFR_Data.h"

AFR_Data::AFR_Data(const CString &report, QWidget *parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_report(report), ui(new Ui::AFR_Data)
{
    ui->setupUi(this);
    ui->txtTaxData->append(m_report);
}

AFR_Data::~AFR_Data()
{
    delete ui;
}
