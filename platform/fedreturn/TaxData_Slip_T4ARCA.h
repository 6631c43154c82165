#pragma once
#include "CSlipDataBase.h"

// T4A-RCA slip: retirement compensation arrangement.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4ARCA_FIELDS(FIELD, SECTION) \
    SECTION("Arrangement") \
    FIELD(Str, payerName, "", "Custodian's name", FD_None) \
    SECTION("Amounts") \
    FIELD(Amt, amtA, "", "Arrangement amount A", FD_None) \
    FIELD(Amt, amtB, "", "Arrangement amount B", FD_None) \
    FIELD(Amt, amtC, "", "Arrangement amount C", FD_None) \
    FIELD(Amt, amtD, "", "Arrangement amount D", FD_None) \
    FIELD(Amt, amtE, "", "Arrangement amount E", FD_None) \
    FIELD(Amt, amtF, "", "Arrangement amount F", FD_None) \
    FIELD(Amt, amtG, "", "Arrangement amount G", FD_None)

class TaxData_Slip_T4ARCA : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4ARCA();

    FT_DECLARE(TAXDATA_SLIP_T4ARCA_FIELDS)
};
