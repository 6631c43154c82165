#pragma once
// Appends one item per Brisk Wizard record under its heading.
#include "CEnumTaxWizardObj.h"

class TreeItem;

class CPopWizObj : public CEnumTaxWizardObj
{
public:
    explicit CPopWizObj(TreeItem *heading) : m_heading(heading) {}
    bool doWork(STRUCT_WIZDATA_ITEM_2004 *item, void *context) override;

private:
    TreeItem *m_heading;
};
