#pragma once
#include "TaxDataItems.h"

// Visitor over a person's notes: doWork returns whether to go on.
class CEnumTaxNoteObj
{
public:
    virtual ~CEnumTaxNoteObj() = default;
    virtual bool doWork(STRUCT_NOTEDATA_ITEM_2004 *item, void *context) = 0;
    int m_iCount = 0;
};
