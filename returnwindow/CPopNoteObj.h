#pragma once
// Appends one item per note under the "Tax Notes" heading.
#include "CEnumTaxNoteObj.h"

class TreeItem;

class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    explicit CPopNoteObj(TreeItem *heading) : m_heading(heading) {}
    bool doWork(STRUCT_NOTEDATA_ITEM_2004 *item, void *context) override;

private:
    TreeItem *m_heading;
};
