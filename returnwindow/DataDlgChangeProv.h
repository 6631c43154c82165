#pragma once
// The answers of the province-change wizard: the new jurisdiction code and
// whether both spouses of a coupled return move (0) or the current person
// only (1).
#include "CIntField.h"
#include "CWSBaseData.h"

class DataDlgChangeProv : public CWSBaseData
{
public:
    DataDlgChangeProv();

    int Calculate() override { return 0; }

    CIntField fld_NewTaxProv{0};
    CIntField fld_ChgBoth{0};
};
