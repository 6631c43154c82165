#pragma once
#include "CSlipDataBase.h"

// RC210 slip: advance Canada workers benefit.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_RC210_FIELDS(FIELD, SECTION) \
    SECTION("Boxes") \
    FIELD(Amt, box10, "10", "Basic advance payments", FD_None) \
    FIELD(Amt, box11, "11", "Disability supplement advance payments", FD_None)

class TaxData_Slip_RC210 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_RC210();

    FT_DECLARE(TAXDATA_SLIP_RC210_FIELDS)
};
