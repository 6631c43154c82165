#pragma once
#include "CSlipDataBase.h"

// T5006 slip: labour-sponsored and class A shares.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T5006_FIELDS(FIELD, SECTION) \
    SECTION("Issuer") \
    FIELD(Str, payerName, "", "Issuer's name", FD_None) \
    SECTION("Amounts") \
    FIELD(Amt, amtA, "", "Amount A", FD_None) \
    FIELD(Amt, amtB, "", "Amount B (set against A)", FD_None) \
    FIELD(Amt, amtC, "", "Amount C", FD_None) \
    FIELD(Amt, amtD, "", "Amount D (set against C)", FD_None) \
    FIELD(Amt, amtE, "", "Amount E", FD_None)

class TaxData_Slip_T5006 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T5006();

    FT_DECLARE(TAXDATA_SLIP_T5006_FIELDS)
};
