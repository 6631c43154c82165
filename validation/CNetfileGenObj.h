#pragma once
// The form visitor of the free-format writer: every form that is neither a
// financial-data statement nor one of the self-employment summaries writes its
// own fields into the run's parameter block.
#include "CEnumTaxFormObj.h"

class CNetfileGenObj : public CEnumTaxFormObj
{
public:
    // context is the run's NetfileGenObjParamStru. Always true.
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *item, void *context) override;
};
