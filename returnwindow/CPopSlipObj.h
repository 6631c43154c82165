#pragma once
// Brings the children of the "Tax Slips" heading in step with a person's slips.
#include "CEnumTaxSlipObj.h"

class FolderView;
class TreeItem;

class CPopSlipObj : public CEnumTaxSlipObj
{
public:
    CPopSlipObj(FolderView *tree, TreeItem *heading, bool coupled);

    bool doWork(STRUCT_SLIPDATA_ITEM_2004 *item, void *context) override;
    bool begin(void *context) override;
    bool end(void *context) override;

private:
    FolderView *m_tree;
    TreeItem *m_heading;
    bool m_bCoupled;
    TreeItem *m_cursor = nullptr;
};
