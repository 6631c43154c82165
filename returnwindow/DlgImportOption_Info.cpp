#include "DlgImportOption_Info.h"
#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DlgImportOption_Info::DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *param, QWidget *parent)
    : QDialog(parent), m_pParam(param)
{
    setObjectName(QStringLiteral("DlgImportOption_Info"));
    setWindowTitle(QStringLiteral("DlgImportOption_Info"));
    resize(735, 400);
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    auto *top = new QVBoxLayout(this);
    auto label = [&](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        top->addWidget(l);
    };
    auto check = [&](const char *name, const QString &text) {
        auto *b = new QCheckBox(text, this);
        b->setObjectName(QLatin1String(name));
        top->addWidget(b);
        return b;
    };
    label("label", tr("Default import function will carry-forward tax return data from"));
    label("label1", tr("prior year's tax return."));
    label("label2", tr("(By default, you don't need to modify any option below.)"));
    m_keepNotes = check("fld_KeepNotes", tr("Keep all tax notes"));
    m_includeSFD = check("fld_bIncludeSFD", tr("Copy self-business tax data, e.g. T2125, T776, T2042 etc"));
    m_keepForms = check("fld_KeepForms", tr("Keep all tax forms/slips used in prior year's tax return, no carry-forward"));
    auto *group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("fld_iCopyData"));
    auto *row = new QHBoxLayout;
    m_copy0 = new QRadioButton(tr("Without any data"), this);
    m_copy0->setObjectName(QStringLiteral("fld_iCopyData_0"));
    m_copy0->setFocusPolicy(Qt::StrongFocus);
    m_copy1 = new QRadioButton(tr("Copy all of old data"), this);
    m_copy1->setObjectName(QStringLiteral("fld_iCopyData_1"));
    m_copy1->setFocusPolicy(Qt::StrongFocus);
    group->addButton(m_copy0, 0);
    group->addButton(m_copy1, 1);
    row->addSpacing(24);
    row->addWidget(m_copy0);
    row->addWidget(m_copy1);
    row->addStretch(1);
    top->addLayout(row);
    label("label3", tr("If prior year's return is not coupled return, and you want to make it coupled"));
    m_makeCoupled = check("fld_bMakeCoupled", tr("Change prior year's return from un-coupled to coupled return"));
    top->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *import = new QPushButton(tr("Import Return"), this);
    import->setObjectName(QStringLiteral("btnImport"));
    import->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);

    m_keepForms->setChecked(param->KeepForms);
    m_keepNotes->setChecked(param->KeepNotes);
    m_includeSFD->setChecked(param->bIncludeSFD);
    m_makeCoupled->setChecked(param->bMakeCoupled);
    (param->iCopyData ? m_copy1 : m_copy0)->setChecked(true);
}

void DlgImportOption_Info::on_btnImport_clicked()
{
    m_pParam->KeepForms = m_keepForms->isChecked();
    m_pParam->KeepNotes = m_keepNotes->isChecked();
    m_pParam->bIncludeSFD = m_includeSFD->isChecked();
    m_pParam->iCopyData = m_copy1->isChecked();
    m_pParam->bMakeCoupled = m_makeCoupled->isChecked();
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked()
{
    reject();
}
