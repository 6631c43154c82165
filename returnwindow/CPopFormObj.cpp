#include "CPopFormObj.h"
#include "FolderView.h"
#include "IndividualTaxData.h"
#include "TreeItemForm.h"

CPopFormObj::CPopFormObj(FolderView *tree, TreeItem *heading, bool coupled)
    : m_tree(tree), m_heading(heading), m_bCoupled(coupled)
{
}

bool CPopFormObj::isHiddenType(int type)
{
    return type == 93 || type == 96 || type == 159 || type == 165;
}

bool CPopFormObj::begin(void *)
{
    m_cursor = m_heading->childCount() > 0 ? static_cast<TreeItem *>(m_heading->child(0)) : nullptr;
    return true;
}

bool CPopFormObj::doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *)
{
    if (!item || isHiddenType(item->type))
        return true;
    ++m_iCount;
    CString label;
    formDisplayName(m_bCoupled, item, label);
    if (!m_cursor) {
        auto *node = new TreeItemForm;
        node->setText(0, label);
        node->setData_FormInfo(item);
        m_heading->addChild(node);
        return true;
    }
    m_cursor->setText(0, label);
    m_cursor->setItemData(item);
    m_cursor = FolderView::nextSibling(m_cursor);
    return true;
}

bool CPopFormObj::end(void *)
{
    if (m_cursor)
        FolderView::removeItemAndRest(m_heading, m_cursor);
    m_cursor = nullptr;
    return true;
}
