#pragma once
#include "CSlipDataBase.h"

// T5007 slip: statement of benefits.
// Fields: role, CRA box, label (role access, record and copy follow).
#define CSLIPDATA_T5007_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box10, "10", "Workers' compensation benefits", FD_None) \
    FIELD(Int, exemptInd, "10", "Benefits are exempt income", FD_None) \
    FIELD(Amt, box11, "11", "Social assistance payments", FD_None) \
    FIELD(Int, provCode, "", "Province or territory code of the payer", FD_None) \
    FIELD(Amt, amtA, "", "Provincial benefit ratio (1 when whole)", FD_None)

class CSlipData_T5007 : public CSlipDataBase
{
    Q_OBJECT
public:
    CSlipData_T5007();

    FT_DECLARE(CSLIPDATA_T5007_FIELDS)
};
