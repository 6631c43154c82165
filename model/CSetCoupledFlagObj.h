#pragma once
#include "CEnumTaxFormObj.h"

// Sets the coupled flag (a bool behind the context) on every form it visits.
class CSetCoupledFlagObj : public CEnumTaxFormObj
{
public:
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context) override;
};
