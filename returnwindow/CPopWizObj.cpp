#include "CPopWizObj.h"
#include "FormTables.h"
#include "TreeItem.h"

bool CPopWizObj::doWork(STRUCT_WIZDATA_ITEM_2004 *item, void *)
{
    if (!item)
        return true;
    ++m_iCount;
    auto *node = new TreeItem(QString::fromUtf8(getTaxWizardName(item->type)));
    node->setItemData(item);
    m_heading->addChild(node);
    return true;
}
