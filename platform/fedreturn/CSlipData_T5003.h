#pragma once
#include "CSlipDataBase.h"

// T5003 slip: tax shelter information.
// Fields: role, CRA box, label (role access, record and copy follow).
#define CSLIPDATA_T5003_FIELDS(FIELD, SECTION) \
    SECTION("Tax shelter") \
    FIELD(Str, shelterName, "", "Name of the tax shelter", FD_None) \
    FIELD(Str, shelterId, "", "Tax shelter identification number", FD_None) \
    FIELD(Amt, amtA, "", "Amount claimable", FD_None)

class CSlipData_T5003 : public CSlipDataBase
{
    Q_OBJECT
public:
    CSlipData_T5003();

    FT_DECLARE(CSLIPDATA_T5003_FIELDS)
};
