#include "CPopNoteObj.h"
#include "FolderView.h"
#include "TaxData_TaxNote.h"
#include "TreeItem.h"

bool CPopNoteObj::doWork(STRUCT_NOTEDATA_ITEM_2004 *item, void *)
{
    if (!item)
        return true;
    ++m_iCount;
    auto *node = new TreeItem(FolderView::noteDisplayName(item));
    node->setItemData(item);
    m_heading->addChild(node);
    return true;
}
