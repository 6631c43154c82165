#pragma once
#include "TaxDataItems.h"

// Visitor over a person's slips: doWork returns whether to go on.
class CEnumTaxSlipObj
{
public:
    virtual ~CEnumTaxSlipObj() = default;
    virtual bool doWork(STRUCT_SLIPDATA_ITEM_2004 *item, void *context) = 0;
    virtual bool begin(void *) { return true; }
    virtual bool end(void *) { return true; }
    int m_iCount = 0;
};
