#pragma once
// A form item of the navigation tree; its record pointer is a form record.
#include "TreeItem.h"
#include "TaxDataItems.h"

class TreeItemForm : public TreeItem
{
public:
    TreeItemForm() = default;
    ~TreeItemForm() override;

    STRUCT_FORMDATA_ITEM_2004 *getData_FormInfo() const
    {
        return static_cast<STRUCT_FORMDATA_ITEM_2004 *>(getItemData());
    }
    void setData_FormInfo(STRUCT_FORMDATA_ITEM_2004 *item) { setItemData(item); }
};
