#pragma once
#include "TaxDataItems.h"

// Visitor over a person's forms: doWork returns whether to go on.
class CEnumTaxFormObj
{
public:
    virtual ~CEnumTaxFormObj() = default;
    virtual bool doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context) = 0;
    virtual bool begin(void *) { return true; }
    virtual bool end(void *) { return true; }
    int m_iCount = 0;
};
