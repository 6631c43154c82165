/*
 * Binds the option buttons and slip boxes to the DataAFR fields of the same names and stores the
 * user's choice when the page is validated.
 */
#include "AFR_Option.h"
#include "DataAFR.h"
#include "StyledCheckBox.h"
#include "ui_AFR_Option.h"
#include <QButtonGroup>

namespace {
// Runs while the base constructor's argument is evaluated, so the option is already 0 when
// PpgWizardPage receives the data.
DataAFR *chooseAll(DataAFR *data)
{
    if (data)
        data->fld_iFillOption = 0;
    return data;
}
} // namespace

AFR_Option::AFR_Option(DataAFR *data, QWidget *parent)
    : PpgWizardPage(chooseAll(data), nullptr, parent), m_pData(data), ui(new Ui::AFR_Option)
{
    ui->setupUi(this);
}

AFR_Option::~AFR_Option()
{
    delete ui;
}

void AFR_Option::AssociateFormData()
{
    ui->fld_iFillOption->setId(ui->fld_iFillOption_0, 0);
    ui->fld_iFillOption->setId(ui->fld_iFillOption_1, 1);
    bindField(QStringLiteral("fld_iFillOption"));
    static const char *const boxes[] = {
        "fld_bT4",    "fld_bT4A",      "fld_bT4AOAS",   "fld_bT4AP",        "fld_bT4E",
        "fld_bT4FHSA", "fld_bT4RIF",   "fld_bT1204",    "fld_bT3",          "fld_bT5",
        "fld_bPRPP",  "fld_bRC62",     "fld_bRC210",    "fld_bT5007",       "fld_bT5008",
        "fld_bTuition", "fld_bT2202",  "fld_bMBSB",     "fld_bInstalment",  "fld_bRRSPLimit",
        "fld_bT4RSP", "fld_bRRSPContribution", "fld_bHBPLLP"};
    for (const char *name : boxes) {
        if (auto *w = findChild<QWidget *>(QLatin1String(name)))
            w->setFocusPolicy(Qt::StrongFocus);
        bindField(QLatin1String(name));
    }
}

bool AFR_Option::validatePage()
{
    PutDataToDoc();
    // The unsigned cast folds both limits into one test: -1 becomes a huge value and fails, as
    // does 2.
    return m_pData && unsigned(m_pData->fld_iFillOption.value()) < 2u;
}
