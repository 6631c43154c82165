#include "NewReturnBasic_Spouse.h"
#include "CT1ComboBox.h"
#include "DataNewReturnBasic.h"
#include "NewReturnBasic_tab1.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "StyledDateEdit.h"
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

NewReturnBasic_Spouse::NewReturnBasic_Spouse(DataNewReturnBasic *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), m_pData(data)
{
    auto *top = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Spouse's basic information"), this);
    heading->setObjectName(QStringLiteral("label"));
    top->addWidget(heading);
    auto *form = new QFormLayout;
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto *first = new StringLineEdit(this);
    first->setObjectName(QStringLiteral("fld_FirstNameSpouse"));
    form->addRow(label("label1", tr("First Name")), first);
    auto *last = new StringLineEdit(this);
    last->setObjectName(QStringLiteral("fld_LastNameSpouse"));
    form->addRow(label("label2", tr("Last Name")), last);
    form->addRow(label("label3", tr("Coupled return, to process spouse's return together?")));
    auto *coupled = new StyledCheckBox(tr("Check to make a coupled return"), this);
    coupled->setObjectName(QStringLiteral("fld_Coupled"));
    form->addRow(coupled);
    auto *nonRes = new StyledCheckBox(tr("Spouse is a non-resident of Canada"), this);
    nonRes->setObjectName(QStringLiteral("fld_SpouseNonResident"));
    form->addRow(nonRes);
    auto *sin = new StringLineEdit(this);
    sin->setObjectName(QStringLiteral("fld_sinSpouse"));
    form->addRow(label("label4", tr("Social Insurance Number")), sin);
    auto *dob = new StyledDateEdit(this);
    dob->setObjectName(QStringLiteral("fld_dobSpouse"));
    dob->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dob->setCalendarPopup(true);
    form->addRow(label("label5", tr("Date of Birth")), dob);
    auto *prov = new CT1ComboBox(this);
    prov->setObjectName(QStringLiteral("fld_TaxPronvSpouse"));
    form->addRow(label("label6", tr("Tax province (residence on Dec. 31 of the tax year)")), prov);
    top->addLayout(form);
    top->addStretch(1);
    NewReturnBasic_tab1::styleLabels(this);
}

void NewReturnBasic_Spouse::AssociateFormData()
{
    if (auto *prov = findChild<CT1ComboBox *>(QStringLiteral("fld_TaxPronvSpouse")))
        prov->LoadProvs();
    for (const char *name : {"fld_FirstNameSpouse", "fld_LastNameSpouse", "fld_Coupled", "fld_SpouseNonResident",
                             "fld_sinSpouse", "fld_dobSpouse", "fld_TaxPronvSpouse"})
        bindField(QLatin1String(name));
}

void NewReturnBasic_Spouse::initializePage()
{
    // The spouse's date is only proposed once the page is really shown.
    if (!m_pData->fld_dobSpouse.value().isValid())
        m_pData->fld_dobSpouse = QDate(1980, 1, 1);
    m_pData->fld_TaxPronvSpouse = int(m_pData->fld_TaxPronv);
    PpgWizardPage::initializePage();
    if (auto *prov = findChild<CT1ComboBox *>(QStringLiteral("fld_TaxPronvSpouse")))
        prov->SetCurSelData(int(m_pData->fld_TaxPronvSpouse));
}

bool NewReturnBasic_Spouse::validatePage()
{
    PpgWizardPage::validatePage();
    return !m_pData->fld_FirstNameSpouse.value().trimmed().isEmpty()
        && !m_pData->fld_LastNameSpouse.value().trimmed().isEmpty() && int(m_pData->fld_TaxPronvSpouse) != 0;
}
