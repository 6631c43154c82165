#include "CPopSlipObj.h"
#include "FolderView.h"
#include "TreeItem.h"

CPopSlipObj::CPopSlipObj(FolderView *tree, TreeItem *heading, bool coupled)
    : m_tree(tree), m_heading(heading), m_bCoupled(coupled)
{
}

bool CPopSlipObj::begin(void *)
{
    m_cursor = m_heading->childCount() > 0 ? static_cast<TreeItem *>(m_heading->child(0)) : nullptr;
    return true;
}

bool CPopSlipObj::doWork(STRUCT_SLIPDATA_ITEM_2004 *item, void *)
{
    if (!item)
        return true;
    ++m_iCount;
    CString label;
    FolderView::slipDisplayName(m_bCoupled, item, label);
    if (!m_cursor) {
        auto *node = new TreeItem(label);
        node->setItemData(item);
        m_heading->addChild(node);
        return true;
    }
    m_cursor->setText(0, label);
    m_cursor->setItemData(item);
    m_cursor = FolderView::nextSibling(m_cursor);
    return true;
}

bool CPopSlipObj::end(void *)
{
    if (m_cursor)
        FolderView::removeItemAndRest(m_heading, m_cursor);
    m_cursor = nullptr;
    return true;
}
