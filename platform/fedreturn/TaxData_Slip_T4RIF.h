/*
 * Holds the boxes of a RRIF income slip in one macro list that supplies the fields of the class.
 * The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4RIF slip: income from a RRIF.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4RIF_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box16, "16", "Taxable amounts", FD_None) \
    FIELD(Amt, box18, "18", "Amounts deemed received on death", FD_None) \
    FIELD(Amt, box20, "20", "Excess amount", FD_None) \
    FIELD(Amt, box22, "22", "Other income or deductions", FD_None) \
    FIELD(Amt, box24, "24", "Excess amount transferred", FD_None) \
    FIELD(Amt, box28, "28", "Income tax deducted", FD_None) \
    FIELD(Amt, box37, "37", "Advanced life deferred annuity purchase", FD_None) \
    SECTION("Other information") \
    FIELD(Amt, amtA, "", "Quebec income tax deducted", FD_None) \
    FIELD(Int, ind1, "", "Pension indicator (counts as income of a person 65 or older)", FD_None) \
    FIELD(Int, ind2, "", "Box 22 eligible once 65 or older", FD_None)

// The two indicators cover different things: ind1 concerns pension income in general, while ind2
// concerns box 22 alone and takes effect once the person is 65.
class TaxData_Slip_T4RIF : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4RIF();

    FT_DECLARE(TAXDATA_SLIP_T4RIF_FIELDS)
};
