#include "GenericTaxPage.h"
#include "FormTables.h"
#include "CTaxData_Form.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>

namespace {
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
    deferBuild();
}

void GenericTaxPage::buildContent()
{
    CTaxData_Form *form = getForm();
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(12, 8, 12, 8);
    m_outer->setSpacing(8);

    // The rows the form puts first, in its order, then one section per run
    // of fields with the same section name.
    std::vector<const FieldDecl *> lead;
    for (const char *role : form->pageLeadFields())
        if (const FieldDecl *d = form->findDecl(role))
            if (!(d->flags & FD_Hidden))
                lead.push_back(d);
    if (!lead.empty())
        m_sections.push_back(Section{form->pageLeadTitle(), lead});
    auto isLead = [&](const FieldDecl &d) {
        for (const FieldDecl *l : lead)
            if (l->offset == d.offset)
                return true;
        return false;
    };
    const char *section = nullptr;
    bool open = false;
    for (const FieldDecl &d : form->fieldDecls()) {
        if ((d.flags & FD_Hidden) || isLead(d))
            continue;
        if (!open || std::strcmp(section, d.section) != 0) {
            section = d.section;
            open = true;
            m_sections.push_back(Section{QString::fromUtf8(section), {}});
        }
        m_sections.back().rows.push_back(&d);
    }
    m_outer->addStretch(1);

    // What a window shows at first (a row is an editor high, a little more
    // than a line of the page's font); the sections below follow once the
    // page has been painted, one per turn of the event loop, in order (so
    // the tab order stays the page's order).
    ensurePolished();
    const QWidget *area = parentWidget();
    const int shown = area && area->height() > 100 ? area->height() : window()->height();
    const int firstRows = qBound(kMinFirstRows, shown / (fontMetrics().height() + 8) + 1, kMaxFirstRows);
    int rows = 0;
    while (m_built < m_sections.size() && rows < firstRows) {
        rows += int(m_sections[m_built].rows.size());
        buildSection();
    }
    m_firstBuilt = true; // the page shows the form in these once built
}

void GenericTaxPage::buildContentRest()
{
    while (m_built < m_sections.size())
        buildSection();
}

void GenericTaxPage::buildSection()
{
    const Section &sec = m_sections[m_built++];
    const bool slip = getForm()->getKind() == FROM_SLIP;
    // The box is filled before it joins the page, so it is shown at once
    // with all its rows.
    auto *box = new QGroupBox(sec.title, this);
    auto *grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    const int first = boundCountSoFar();
    int row = 0;
    for (const FieldDecl *d : sec.rows) {
        auto *line = new QLabel(lineText(*d, slip), box);
        line->setObjectName(QStringLiteral("line_") + QString::fromUtf8(d->name));
        line->setTextFormat(Qt::PlainText);
        // Sized in ems by the page rules, so the column lines up across
        // sections at any font size; a field with no line or box leaves the
        // column to the others.
        line->setProperty("cvCell", line->text().isEmpty() ? "blank" : "line");

        auto *label = new QLabel(QString::fromUtf8(d->label), box);
        label->setObjectName(QStringLiteral("label_") + QString::fromUtf8(d->name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(80);

        QWidget *editor = createEditor(*d, box);
        label->setBuddy(editor);
        grid->addWidget(line, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(label, row, 1, Qt::AlignVCenter);
        grid->addWidget(editor, row, 2, Qt::AlignRight | Qt::AlignVCenter);
        ++row;
    }
    m_outer->insertWidget(m_outer->count() - 1, box); // before the stretch
    if (m_firstBuilt)
        showBindingsFrom(first);
    if (isVisible()) {
        box->show();
        // Grown at once to hold the new section, so the sections above are
        // never laid out squeezed into the old height meanwhile.
        const int need = m_outer->hasHeightForWidth() ? m_outer->totalHeightForWidth(width())
                                                      : m_outer->totalSizeHint().height();
        if (need > height())
            resize(width(), need);
    }
}

bool GenericTaxPage::event(QEvent *e)
{
    const bool r = BaseTaxPage::event(e);
    if (e->type() == QEvent::Paint && m_built < m_sections.size() && !m_restQueued) {
        m_restQueued = true;
        QTimer::singleShot(0, this, &GenericTaxPage::buildNextQueued);
    }
    return r;
}

void GenericTaxPage::buildNextQueued()
{
    m_restQueued = false;
    if (m_built >= m_sections.size())
        return;
    buildSection();
    if (m_built < m_sections.size()) {
        m_restQueued = true;
        QTimer::singleShot(0, this, &GenericTaxPage::buildNextQueued);
    }
}
