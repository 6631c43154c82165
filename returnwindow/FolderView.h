#pragma once
// The navigation tree of a return window: the current person's items under
// six fixed headings. It points into the return and never changes it.
#include <QTreeWidget>
#include <functional>
#include "CString.h"
#include "TaxDataItems.h"
#include "TaxEnums.h"
#include "TreeItem.h"

class CFamilyTaxData;
class QMenu;

class FolderView : public QTreeWidget
{
    Q_OBJECT
public:
    // Kinds of a selection (not object kinds).
    enum SelKind { SelNone = -1, SelForm = 0, SelSlip = 1, SelNote = 3, SelResult = 99 };

    explicit FolderView(QWidget *parent = nullptr);
    ~FolderView() override;

    void populate(CFamilyTaxData *family);
    CFamilyTaxData *family() const { return m_pFamily; }

    void SyncFromReturnData();
    void SyncFromFormData();
    void SyncFromSlipData();
    void SyncFromNoteData();
    void SyncFormsName();
    void SyncSlipsNotesName();
    void clearFormData() { cleanData(m_itemForms); }
    void clearSlipData() { cleanData(m_itemSlips); }
    void clearNoteData() { cleanData(m_itemNotes); }

    QTreeWidgetItem *getSelected() const;
    void *getSelectedData(int &kind, int &type, int &id) const;
    void ShowItem(const ENUMTYPE_FROM &kind, int id);
    void ShowItem(int kind, int id) { ShowItem(ENUMTYPE_FROM(kind), id); }
    bool removeSelected();

    // The menu filler (the main window's setupContextMenu).
    void setMenuFiller(std::function<void(int, QMenu *)> filler) { m_menuFiller = std::move(filler); }
    // The menu title and kind for the current selection; false when none.
    bool contextMenuKind(QString &title, int &kind) const;

    // An indented text of every heading and child ("+ Tax Forms", "  - T1").
    QString dump() const;

    TreeItem *headingStart() { return &m_itemStart; }
    TreeItem *headingSlips() { return &m_itemSlips; }
    TreeItem *headingWizards() { return &m_itemWizards; }
    TreeItem *headingNotes() { return &m_itemNotes; }
    TreeItem *headingForms() { return &m_itemForms; }
    TreeItem *headingResult() { return &m_itemResult; }

    static TreeItem *nextSibling(TreeItem *item);
    static void removeItemAndRest(TreeItem *heading, TreeItem *first);
    static void cleanData(TreeItem &item);
    static void slipDisplayName(bool coupled, STRUCT_SLIPDATA_ITEM_2004 *item, CString &out);
    static QString noteDisplayName(STRUCT_NOTEDATA_ITEM_2004 *item);

public Q_SLOTS:
    void ShowContextMenu(const QPoint &pos);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    bool isHeadingInTree(const TreeItem &heading) const;
    void addHeading(TreeItem &heading);

    TreeItem m_itemStart;
    TreeItem m_itemSlips;
    TreeItem m_itemWizards;
    TreeItem m_itemNotes;
    TreeItem m_itemForms;
    TreeItem m_itemResult;
    CFamilyTaxData *m_pFamily = nullptr;
    std::function<void(int, QMenu *)> m_menuFiller;
};
