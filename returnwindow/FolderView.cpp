#include "FolderView.h"
#include "CFamilyTaxData.h"
#include "CPopFormObj.h"
#include "CPopNoteObj.h"
#include "CPopSlipObj.h"
#include "CPopWizObj.h"
#include "FormTables.h"
#include "IndividualTaxData.h"
#include "TaxData_TaxNote.h"
#include "TreeItemForm.h"
#include <QHeaderView>
#include <QMenu>

FolderView::FolderView(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionMode(QAbstractItemView::SingleSelection);
    header()->hide();
    // A narrow tree scrolls sideways rather than cutting its labels.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    m_itemStart.setText(0, tr("Start"));
    m_itemSlips.setText(0, tr("Tax Slips"));
    m_itemSlips.setToolTip(0, tr("Right click to add more tax slips"));
    m_itemWizards.setText(0, tr("Brisk Wizard"));
    m_itemNotes.setText(0, tr("Tax Notes"));
    m_itemForms.setText(0, tr("Tax Forms"));
    m_itemResult.setText(0, tr("Result"));
    connect(this, &QWidget::customContextMenuRequested, this, &FolderView::ShowContextMenu);
}

FolderView::~FolderView()
{
    // The headings are members: take them out before the tree deletes its items.
    blockSignals(true);
    if (selectionModel())
        selectionModel()->blockSignals(true);
    for (TreeItem *h : {&m_itemStart, &m_itemSlips, &m_itemWizards, &m_itemNotes, &m_itemForms, &m_itemResult}) {
        cleanData(*h);
        const int i = indexOfTopLevelItem(h);
        if (i >= 0)
            takeTopLevelItem(i);
    }
}

void FolderView::resizeEvent(QResizeEvent *e)
{
    QTreeWidget::resizeEvent(e);
}

bool FolderView::isHeadingInTree(const TreeItem &heading) const
{
    return indexOfTopLevelItem(const_cast<TreeItem *>(&heading)) >= 0;
}

void FolderView::addHeading(TreeItem &heading)
{
    if (!isHeadingInTree(heading))
        addTopLevelItem(&heading);
}

void FolderView::populate(CFamilyTaxData *family)
{
    m_pFamily = family;
    if (!family)
        return;
    addHeading(m_itemStart);
    addHeading(m_itemSlips);
    addHeading(m_itemWizards);
    addHeading(m_itemNotes);
    SyncFromNoteData();
    m_itemNotes.setExpanded(true);
    addHeading(m_itemForms);
    SyncFromReturnData();
    for (TreeItem *h : {&m_itemSlips, &m_itemWizards, &m_itemNotes, &m_itemForms})
        if (isHeadingInTree(*h))
            h->setExpanded(true);
    addHeading(m_itemResult);
}

void FolderView::SyncFromReturnData()
{
    if (!m_pFamily)
        return;
    IndividualTaxData *p = m_pFamily->getCurIndvTaxData();
    if (!p)
        return;
    cleanData(m_itemNotes);
    CPopNoteObj notes(&m_itemNotes);
    p->EnumTaxNotes(&notes, nullptr);
    cleanData(m_itemWizards);
    CPopWizObj wizards(&m_itemWizards);
    p->EnumTaxWizards(&wizards, nullptr);
    SyncFromFormData();
    SyncFromSlipData();
    SyncFromNoteData();
}

void FolderView::SyncFromFormData()
{
    IndividualTaxData *p = m_pFamily ? m_pFamily->getCurIndvTaxData() : nullptr;
    if (!p)
        return;
    CPopFormObj forms(this, &m_itemForms, m_pFamily->IsCoupledReturn());
    p->EnumTaxForms(&forms, nullptr);
}

void FolderView::SyncFromSlipData()
{
    IndividualTaxData *p = m_pFamily ? m_pFamily->getCurIndvTaxData() : nullptr;
    if (!p)
        return;
    CPopSlipObj slips(this, &m_itemSlips, m_pFamily->IsCoupledReturn());
    p->EnumTaxSlips(&slips, nullptr);
}

void FolderView::SyncFromNoteData()
{
    IndividualTaxData *p = m_pFamily ? m_pFamily->getCurIndvTaxData() : nullptr;
    if (!p)
        return;
    cleanData(m_itemNotes);
    CPopNoteObj notes(&m_itemNotes);
    p->EnumTaxNotes(&notes, nullptr);
}

void FolderView::SyncFormsName()
{
    if (!m_pFamily)
        return;
    const bool coupled = m_pFamily->IsCoupledReturn();
    for (int i = 0; i < m_itemForms.childCount(); ++i) {
        auto *node = dynamic_cast<TreeItemForm *>(m_itemForms.child(i));
        if (!node)
            break;
        CString label;
        if (node->getData_FormInfo())
            formDisplayName(coupled, node->getData_FormInfo(), label);
        node->setText(0, label);
    }
}

void FolderView::SyncSlipsNotesName()
{
    if (!m_pFamily)
        return;
    const bool coupled = m_pFamily->IsCoupledReturn();
    for (int i = 0; i < m_itemSlips.childCount(); ++i) {
        auto *node = dynamic_cast<TreeItem *>(m_itemSlips.child(i));
        if (!node)
            break;
        CString label;
        if (auto *rec = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(node->getItemData()))
            slipDisplayName(coupled, rec, label);
        node->setText(0, label);
    }
    for (int i = 0; i < m_itemNotes.childCount(); ++i) {
        auto *node = dynamic_cast<TreeItem *>(m_itemNotes.child(i));
        if (!node)
            break;
        node->setText(0, noteDisplayName(static_cast<STRUCT_NOTEDATA_ITEM_2004 *>(node->getItemData())));
    }
}

void FolderView::slipDisplayName(bool coupled, STRUCT_SLIPDATA_ITEM_2004 *item, CString &out)
{
    if (!item)
        return;
    CString desc;
    if (item->pSlip) {
        item->pSlip->GetDisplayName(desc);
        if (item->pSlip->isAutoFilled())
            desc += QStringLiteral(" by Auto-Fill");
    }
    if (coupled && item->sharedId >= 1)
        out += QStringLiteral("S-");
    out += QString::fromUtf8(getSlipName(item->type));
    if (!desc.isEmpty())
        out += QStringLiteral(" - ") + desc;
}

QString FolderView::noteDisplayName(STRUCT_NOTEDATA_ITEM_2004 *item)
{
    CString label;
    if (item && item->pNote)
        item->pNote->GetDisplayName(label);
    return label;
}

TreeItem *FolderView::nextSibling(TreeItem *item)
{
    QTreeWidgetItem *parent = item ? item->parent() : nullptr;
    if (!parent)
        return nullptr;
    const int i = parent->indexOfChild(item);
    return i + 1 < parent->childCount() ? static_cast<TreeItem *>(parent->child(i + 1)) : nullptr;
}

void FolderView::removeItemAndRest(TreeItem *heading, TreeItem *first)
{
    const int from = heading->indexOfChild(first);
    if (from < 0)
        return;
    while (heading->childCount() > from)
        delete heading->takeChild(heading->childCount() - 1);
}

void FolderView::cleanData(TreeItem &item)
{
    while (item.childCount() > 0)
        delete item.takeChild(item.childCount() - 1);
}

QTreeWidgetItem *FolderView::getSelected() const
{
    const QList<QTreeWidgetItem *> sel = selectedItems();
    return sel.isEmpty() ? nullptr : sel.first();
}

void *FolderView::getSelectedData(int &kind, int &type, int &id) const
{
    kind = SelNone;
    type = 0;
    id = 0;
    QTreeWidgetItem *item = getSelected();
    if (!item)
        return nullptr;
    if (item == &m_itemResult) {
        kind = SelResult;
        type = 93;
        return item;
    }
    QTreeWidgetItem *parent = item->parent();
    auto *node = static_cast<TreeItem *>(item);
    if (parent == &m_itemForms) {
        auto *rec = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(node->getItemData());
        if (!rec)
            return nullptr;
        kind = SelForm;
        type = rec->type;
        id = rec->id;
        return rec;
    }
    if (parent == &m_itemSlips) {
        auto *rec = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(node->getItemData());
        if (!rec)
            return nullptr;
        kind = SelSlip;
        type = rec->type;
        id = rec->id;
        return rec;
    }
    if (parent == &m_itemNotes) {
        auto *rec = static_cast<STRUCT_NOTEDATA_ITEM_2004 *>(node->getItemData());
        if (!rec)
            return nullptr;
        kind = SelNote;
        id = rec->id;
        return rec;
    }
    return nullptr;
}

void FolderView::ShowItem(const ENUMTYPE_FROM &kind, int id)
{
    TreeItem *heading = nullptr;
    switch (int(kind)) {
    case SelForm: heading = &m_itemForms; break;
    case SelSlip: heading = &m_itemSlips; break;
    case SelNote: heading = &m_itemNotes; break;
    default: break;
    }
    if (heading) {
        for (int i = 0; i < heading->childCount(); ++i) {
            auto *node = static_cast<TreeItem *>(heading->child(i));
            int itemId = -1;
            if (heading == &m_itemForms) {
                if (auto *r = static_cast<STRUCT_FORMDATA_ITEM_2004 *>(node->getItemData()))
                    itemId = r->id;
            } else if (heading == &m_itemSlips) {
                if (auto *r = static_cast<STRUCT_SLIPDATA_ITEM_2004 *>(node->getItemData()))
                    itemId = r->id;
            } else if (auto *r = static_cast<STRUCT_NOTEDATA_ITEM_2004 *>(node->getItemData())) {
                itemId = r->id;
            }
            if (itemId == id) {
                setCurrentItem(node);
                return;
            }
        }
    }
    setCurrentItem(m_itemForms.childCount() > 0 ? m_itemForms.child(0) : nullptr);
}

bool FolderView::removeSelected()
{
    QTreeWidgetItem *item = getSelected();
    if (!item)
        return false;
    QTreeWidgetItem *parent = item->parent();
    if (parent != &m_itemForms && parent != &m_itemSlips && parent != &m_itemNotes)
        return false;
    parent->removeChild(item);
    delete item;
    return true;
}

bool FolderView::contextMenuKind(QString &title, int &kind) const
{
    QTreeWidgetItem *item = getSelected();
    if (!item)
        return false;
    const QTreeWidgetItem *parent = item->parent();
    if (item == &m_itemSlips) {
        title = QStringLiteral("Slips menu");
        kind = 0;
    } else if (parent == &m_itemSlips) {
        title = QStringLiteral("Slip menu");
        kind = 1;
    } else if (item == &m_itemForms) {
        title = QStringLiteral("Forms menu");
        kind = 10;
    } else if (parent == &m_itemForms) {
        title = QStringLiteral("Form menu");
        kind = 11;
    } else if (item == &m_itemNotes) {
        title = QStringLiteral("Note menu");
        kind = 20;
    } else if (parent == &m_itemNotes) {
        title = QStringLiteral("Note menu");
        kind = 21;
    } else {
        return false;
    }
    return true;
}

void FolderView::ShowContextMenu(const QPoint &pos)
{
    QString title;
    int kind = 0;
    if (!contextMenuKind(title, kind))
        return;
    QMenu menu(title, this);
    if (m_menuFiller)
        m_menuFiller(kind, &menu);
    if (!menu.isEmpty())
        menu.exec(mapToGlobal(pos));
}

QString FolderView::dump() const
{
    QString out;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem *h = topLevelItem(i);
        out += QStringLiteral("+ ") + h->text(0) + QLatin1Char('\n');
        for (int j = 0; j < h->childCount(); ++j)
            out += QStringLiteral("  - ") + h->child(j)->text(0) + QLatin1Char('\n');
    }
    return out;
}
