#pragma once
// Brings the children of the "Tax Forms" heading in step with a person's forms,
// reusing the existing items from the top and dropping what is left over.
#include "CEnumTaxFormObj.h"

class FolderView;
class TreeItem;

class CPopFormObj : public CEnumTaxFormObj
{
public:
    CPopFormObj(FolderView *tree, TreeItem *heading, bool coupled);

    bool doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context) override;
    bool begin(void *context) override;
    bool end(void *context) override;

    // Form types kept off the tree (summary, T183, and two others).
    static bool isHiddenType(int type);

private:
    FolderView *m_tree;
    TreeItem *m_heading;
    bool m_bCoupled;
    TreeItem *m_cursor = nullptr;
};
