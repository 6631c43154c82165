#include "CSetCoupledFlagObj.h"

bool CSetCoupledFlagObj::doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context)
{
    ++m_iCount;
    if (item && item->pForm && context)
        item->pForm->setCoupledReturn(*static_cast<bool *>(context));
    return true;
}
