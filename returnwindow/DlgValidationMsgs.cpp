#include "DlgValidationMsgs.h"
#include "ui_DlgValidationMsgs.h"

#include <QListWidget>
#include <QScrollArea>

#include "FormTables.h"

namespace {
QString heading(int kind)
{
    switch (kind) {
    case _STRUCT_FORM_VALIDATE_INFO::KindSlip: return QStringLiteral("------- Tax Slips -------");
    case _STRUCT_FORM_VALIDATE_INFO::KindForm: return QStringLiteral("------- Tax Forms -------");
    case _STRUCT_FORM_VALIDATE_INFO::KindReturn: return QStringLiteral("------- Cross Tax Forms Validation -------");
    case _STRUCT_FORM_VALIDATE_INFO::KindSpouse: return QStringLiteral("------- Spouse-Return Validation -------");
    default: return QString();
    }
}

QString recordObjectName(int kind, int type)
{
    if (kind == _STRUCT_FORM_VALIDATE_INFO::KindSlip)
        return type >= 0 && type < SLIP_INFO_COUNT ? QString::fromUtf8(Global_Slips_Info[type].name) : QString();
    return type >= 0 && type < FORM_INFO_COUNT ? QString::fromUtf8(Global_Forms_Info[type].formName) : QString();
}
} // namespace

DlgValidationMsgs::DlgValidationMsgs(QWidget *parent) : BaseDialog(QString(), parent), ui(new Ui_DlgValidationMsgs)
{
    ui->setupUi(this);
    afterCreateUI();
}

DlgValidationMsgs::~DlgValidationMsgs() { delete ui; }

void DlgValidationMsgs::loadValErrors(const QString &name1, const ValidateRecordList &records1, bool coupled,
                                      const QString &name2, const ValidateRecordList &records2)
{
    while (ui->tabPeople->count() > 0) {
        QWidget *w = ui->tabPeople->widget(0);
        ui->tabPeople->removeTab(0);
        delete w;
    }
    makeOnePersonTab(name1, records1);
    if (coupled)
        makeOnePersonTab(name2, records2);
}

void DlgValidationMsgs::makeOnePersonTab(const QString &name, const ValidateRecordList &records)
{
    auto *scroll = new QScrollArea(this);
    auto *list = new QListWidget;
    QFont f = list->font();
    f.setPointSize(12);
    list->setFont(f);

    if (records.empty()) {
        list->addItem(QStringLiteral("There are no validation errors found in this return, Please check spouse's side."));
    } else {
        int lastKind = 0;
        for (const _STRUCT_FORM_VALIDATE_INFO *r : records) {
            if (!r || r->messages.empty())
                continue;
            const QString head = heading(r->kind);
            if (r->kind != lastKind && !head.isEmpty()) {
                list->addItem(head);
                lastKind = r->kind;
            }
            if (r->kind == _STRUCT_FORM_VALIDATE_INFO::KindSlip || r->kind == _STRUCT_FORM_VALIDATE_INFO::KindForm) {
                auto *count = new QListWidgetItem(QStringLiteral("[%1] - %2 errors found")
                                                      .arg(recordObjectName(r->kind, r->type))
                                                      .arg(int(r->messages.size())));
                count->setForeground(QBrush(QColor(countColor())));
                list->addItem(count);
            }
            int n = 0;
            for (const CString &m : r->messages)
                list->addItem(QStringLiteral("%1 - %2").arg(++n, 2).arg(m));
            list->addItem(QString());
        }
    }
    scroll->setWidgetResizable(true);
    scroll->setWidget(list);
    ui->tabPeople->addTab(scroll, name);
}
