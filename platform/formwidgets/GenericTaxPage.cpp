#include "GenericTaxPage.h"
#include "FormTables.h"
#include "CTaxData_Form.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cstring>

namespace {
const char *const kGroupStyle =
    "QGroupBox { border: 1px solid #b9c0b0; border-radius: 4px; margin-top: 1.1em; padding-top: 0.1em; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; padding: 0 4px; }";

QString lineText(const FieldDecl &d, bool slip)
{
    const QString line = QString::fromUtf8(d.line);
    if (line.isEmpty())
        return QString();
    if (!line.at(0).isDigit())
        return line;
    return (slip ? GenericTaxPage::tr("Box %1") : GenericTaxPage::tr("Line %1")).arg(line);
}
}

bool GenericTaxPage::hasVisibleFields(const CTaxData_Form &form)
{
    for (const FieldDecl &d : form.fieldDecls())
        if (!(d.flags & FD_Hidden))
            return true;
    return false;
}

GenericTaxPage::GenericTaxPage(CTaxData_Form *form, QWidget *parent) : BaseTaxPage(form, QString(), parent)
{
    CString name;
    form->GetDisplayName(name);
    if (name.trimmed().isEmpty()) {
        // A form without a description of its own is titled by the tables.
        const int type = form->getType();
        const char *fallback = form->getKind() == FROM_SLIP     ? getSlipName(type)
                               : form->getKind() == FROM_WIZARD ? getTaxWizardName(type)
                                                                : getFormShortName(type);
        name = fallback && *fallback ? CString(fallback) : CString::Formatted("Form %d", type);
    }
    setTitle(name);
    setObjectName(QStringLiteral("GenericTaxPage"));

    const bool slip = form->getKind() == FROM_SLIP;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8);
    outer->setSpacing(8);

    QGridLayout *grid = nullptr;
    int row = 0;
    auto openGroup = [&](const QString &title) {
        auto *box = new QGroupBox(title, this);
        // Its own sheet keeps the title clear of the rows whatever sheet
        // the window gives the page.
        box->setStyleSheet(QString::fromLatin1(kGroupStyle));
        grid = new QGridLayout(box);
        grid->setHorizontalSpacing(12);
        grid->setVerticalSpacing(4);
        grid->setColumnStretch(1, 1);
        outer->addWidget(box);
        row = 0;
    };
    auto addRow = [&](const FieldDecl &d) {
        auto *line = new QLabel(lineText(d, slip), this);
        line->setObjectName(QStringLiteral("line_") + QString::fromUtf8(d.name));
        line->setTextFormat(Qt::PlainText);
        // Sized in ems so the column lines up across sections at any font size;
        // a field with no line or box leaves the column to the others.
        line->setStyleSheet(line->text().isEmpty() ? QStringLiteral("QLabel { font-weight: bold; }")
                                                   : QStringLiteral("QLabel { font-weight: bold; min-width: 4.5em; }"));

        auto *label = new QLabel(QString::fromUtf8(d.label), this);
        label->setObjectName(QStringLiteral("label_") + QString::fromUtf8(d.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(80);

        QWidget *editor = createEditor(d);
        label->setBuddy(editor);
        grid->addWidget(line, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(label, row, 1, Qt::AlignVCenter);
        grid->addWidget(editor, row, 2, Qt::AlignRight | Qt::AlignVCenter);
        ++row;
    };

    // The rows the form puts first, in its order.
    std::vector<const FieldDecl *> lead;
    for (const char *role : form->pageLeadFields())
        if (const FieldDecl *d = form->findDecl(role))
            if (!(d->flags & FD_Hidden))
                lead.push_back(d);
    if (!lead.empty()) {
        openGroup(form->pageLeadTitle());
        for (const FieldDecl *d : lead)
            addRow(*d);
        grid = nullptr;
    }
    auto isLead = [&](const FieldDecl &d) {
        for (const FieldDecl *l : lead)
            if (l->field == d.field)
                return true;
        return false;
    };

    const char *section = nullptr;
    for (const FieldDecl &d : form->fieldDecls()) {
        if ((d.flags & FD_Hidden) || isLead(d))
            continue;
        if (!grid || std::strcmp(section, d.section) != 0) {
            section = d.section;
            openGroup(QString::fromUtf8(section));
        }
        addRow(d);
    }
    outer->addStretch(1);
}
