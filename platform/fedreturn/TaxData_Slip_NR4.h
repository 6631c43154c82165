#pragma once
#include "CSlipDataBase.h"

// NR4 slip: amounts paid or credited to a non-resident.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_NR4_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    FIELD(Str, currency, "15", "Currency", FD_None) \
    FIELD(Amt, amtA, "", "Exchange rate to Canadian dollars", FD_None) \
    SECTION("Amounts (slip currency)") \
    FIELD(Amt, amtB, "16", "Gross income", FD_None) \
    FIELD(Amt, amtC, "17", "Non-resident tax withheld", FD_None) \
    FIELD(Amt, amtD, "26", "Gross income (second income code)", FD_None) \
    FIELD(Amt, amtE, "27", "Non-resident tax withheld (second income code)", FD_None) \
    SECTION("In Canadian dollars") \
    FIELD(Amt, amtBCad, "", "Box 16 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtCCad, "", "Box 17 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtDCad, "", "Box 26 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtECad, "", "Box 27 in Canadian dollars", FD_Calculated)

class TaxData_Slip_NR4 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_NR4();

    // The rate (amount A) applied to amounts B to E.
    void CalculateSlip() override;
    double rate() const { return amtA; }

    TAXDATA_SLIP_NR4_FIELDS(SL_DECLARE_FIELD, SL_DECLARE_SECTION)
};
