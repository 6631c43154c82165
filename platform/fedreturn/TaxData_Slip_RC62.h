#pragma once
#include "CSlipDataBase.h"

// RC62 slip: benefit statement.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_RC62_FIELDS(FIELD, SECTION) \
    SECTION("Boxes") \
    FIELD(Amt, box10, "10", "Benefit amount", FD_None) \
    FIELD(Amt, box12, "12", "Benefit repayment", FD_None)

class TaxData_Slip_RC62 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_RC62();

    FT_DECLARE(TAXDATA_SLIP_RC62_FIELDS)
};
