#include "NewReturnBasic_FormOption.h"
#include "DataNewReturnBasic.h"
#include "NewReturnBasic_tab1.h"
#include "StyledCheckBox.h"
#include <QLabel>
#include <QVBoxLayout>

namespace {
const struct
{
    const char *name;
    const char *text;
} kChoices[] = {
    {"fld_bSch3", "Schedule 3 for Capital gain/loss. e.g. stock/mutual fund transactions, house sale"},
    {"fld_bSch4", "Schedule 4 for Dividend income and/or bank interest"},
    {"fld_bSch6", "Schedule 6 for Canada Worker Benefit"},
    {"fld_bSch7", "Schedule 7 for RRSP"},
    {"fld_bSch9", "Schedule 9 for Donations/Gifts"},
    {"fld_bSch11", "Schedule 11 for Tuition tax credit"},
    {"fld_bSch15", "Schedule 15 for FHSA"},
    {"fld_bT776", "T776 for Rental income"},
    {"fld_bT2125", "T2125 Business/Professional Activities"},
    {"fld_bT1DD", "Direct Deposit (EFile only)"},
};
} // namespace

NewReturnBasic_FormOption::NewReturnBasic_FormOption(DataNewReturnBasic *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Forms and Schedules"), this);
    heading->setObjectName(QStringLiteral("label"));
    top->addWidget(heading);
    for (const auto &c : kChoices) {
        auto *box = new StyledCheckBox(tr(c.text), this);
        box->setObjectName(QLatin1String(c.name));
        top->addWidget(box);
    }
    top->addStretch(1);
    NewReturnBasic_tab1::styleLabels(this);
}

void NewReturnBasic_FormOption::AssociateFormData()
{
    for (const auto &c : kChoices)
        bindField(QLatin1String(c.name));
}

bool NewReturnBasic_FormOption::validatePage()
{
    return true;
}
