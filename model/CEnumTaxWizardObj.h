#pragma once
#include "TaxDataItems.h"

// Visitor over a person's wizard records (every record is visited).
class CEnumTaxWizardObj
{
public:
    virtual ~CEnumTaxWizardObj() = default;
    virtual bool doWork(STRUCT_WIZDATA_ITEM_2004 *item, void *context) = 0;
    int m_iCount = 0;
};
