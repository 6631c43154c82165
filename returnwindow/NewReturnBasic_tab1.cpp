#include "NewReturnBasic_tab1.h"
#include "CMessageHook.h"
#include "CT1ComboBox.h"
#include "SinUtil.h"
#include "DataNewReturnBasic.h"
#include "StringLineEdit.h"
#include "StyledDateEdit.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

NewReturnBasic_tab1::NewReturnBasic_tab1(DataNewReturnBasic *data, QWidget *parent)
    : PpgWizardPage(data, nullptr, parent), m_pData(data)
{
    auto *top = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Tax payer's basic information"), this);
    heading->setObjectName(QStringLiteral("label"));
    top->addWidget(heading);
    auto *form = new QFormLayout;
    auto addRow = [&](const char *labelName, const QString &text, QWidget *w) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(labelName));
        form->addRow(l, w);
    };
    auto *first = new StringLineEdit(this);
    first->setObjectName(QStringLiteral("fld_FirstName"));
    addRow("label1", tr("First Name"), first);
    auto *last = new StringLineEdit(this);
    last->setObjectName(QStringLiteral("fld_LastName"));
    addRow("label2", tr("Last Name"), last);
    auto *sin = new StringLineEdit(this);
    sin->setObjectName(QStringLiteral("fld_sin"));
    addRow("label3", tr("Social Insurance Number"), sin);
    auto *dob = new StyledDateEdit(this);
    dob->setObjectName(QStringLiteral("fld_dob"));
    dob->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    dob->setCalendarPopup(true);
    addRow("label4", tr("Date of Birth"), dob);
    auto *prov = new CT1ComboBox(this);
    prov->setObjectName(QStringLiteral("fld_TaxPronv"));
    addRow("label5", tr("Tax province (residence on Dec. 31 of the tax year)"), prov);
    auto *status = new QWidget(this);
    auto *grid = new QGridLayout(status);
    grid->setContentsMargins(0, 0, 0, 0);
    const char *names[] = {"Married", "Common-law", "Widowed", "Divorced", "Separated", "Single"};
    for (int i = 0; i < 6; ++i) {
        auto *b = new QRadioButton(tr(names[i]), status);
        b->setObjectName(QStringLiteral("fld_MaritalStatus_%1").arg(i));
        grid->addWidget(b, i / 3, i % 3);
    }
    addRow("label6", tr("Marital status"), status);
    top->addLayout(form);
    top->addStretch(1);
    styleLabels(this);
}

void NewReturnBasic_tab1::styleLabels(QWidget *page)
{
    QFont f = page->font();
    f.setPointSize(12);
    page->setFont(f);
    if (auto *heading = page->findChild<QLabel *>(QStringLiteral("label"))) {
        QFont b = f;
        b.setBold(true);
        heading->setFont(b);
    }
}

void NewReturnBasic_tab1::AssociateFormData()
{
    for (const char *name : {"fld_FirstName", "fld_LastName", "fld_sin", "fld_dob", "fld_TaxPronv", "fld_MaritalStatus"})
        bindField(QLatin1String(name));
    // Loaded after binding, so that the item it selects reaches the field.
    if (auto *prov = findChild<CT1ComboBox *>(QStringLiteral("fld_TaxPronv")))
        prov->LoadProvForNonResi();
}

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    // The entry checks of the fields typed here: a S.I.N. by its check digit,
    // a date of birth from 1900 to the tax year. The page stays with a message.
    const QString sin = QString(m_pData->fld_sin.value()).trimmed();
    if (!sin.isEmpty() && !CheckSIN(sin, true)) {
        CMessageHook::information(this, tr("Invalid entry"),
                                  tr("\"%1\" is not a valid social insurance number. A S.I.N. has nine digits "
                                     "and a check digit; please check the number.")
                                      .arg(sin));
        return false;
    }
    const QDate dob = m_pData->fld_dob.value();
    if (dob.isValid() && (dob.year() < 1900 || dob.year() > StyledDateEdit::kTaxYear)) {
        CMessageHook::information(this, tr("Invalid entry"),
                                  tr("A date of birth must be between 1900/01/01 and %1/12/31.")
                                      .arg(StyledDateEdit::kTaxYear));
        return false;
    }
    return !m_pData->fld_LastName.value().trimmed().isEmpty() && int(m_pData->fld_TaxPronv) != 0;
}

int NewReturnBasic_tab1::nextId() const
{
    return 2;
}
