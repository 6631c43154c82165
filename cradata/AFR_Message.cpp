/*
 * Builds a wizard page from its UI form and hands the data object to the base page.
 */
#include "AFR_Message.h"
#include "CWSBaseData.h"
#include "DataAFR.h"
#include "ui_AFR_Message.h"

AFR_Message::AFR_Message(DataAFR *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::AFR_Message)
{
    ui->setupUi(this);
}

AFR_Message::~AFR_Message()
{
    delete ui;
}
