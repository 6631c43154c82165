#pragma once
#include "CSlipDataBase.h"

// T1204 slip: government service contract payments.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T1204_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box82, "82", "Service fees", FD_None) \
    FIELD(Amt, box84, "84", "Mixed service and goods", FD_None)

class TaxData_Slip_T1204 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T1204();

    FT_DECLARE(TAXDATA_SLIP_T1204_FIELDS)
};
