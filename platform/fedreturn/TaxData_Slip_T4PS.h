/*
 * Holds the amounts of a profit sharing plan slip in one macro list that supplies the fields of
 * the class. The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4PS slip: employees' profit sharing plan allocations.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4PS_FIELDS(FIELD, SECTION) \
    SECTION("Plan") \
    FIELD(Str, payerName, "", "Employer's name", FD_None) \
    SECTION("Amounts") \
    FIELD(Amt, amtA, "", "Plan amount A", FD_None) \
    FIELD(Amt, amtB, "", "Plan amount B", FD_None) \
    FIELD(Amt, amtC, "", "Plan amount C", FD_None) \
    FIELD(Amt, amtD, "", "Plan amount D", FD_None) \
    FIELD(Amt, amtE, "", "Plan amount E", FD_None) \
    FIELD(Amt, amtF, "", "Plan amount F", FD_None) \
    FIELD(Amt, amtG, "", "Capital gains or losses", FD_Signed) \
    FIELD(Int, ind1, "", "Amount G is employment income", FD_None) \
    FIELD(Amt, amtH, "", "Plan amount H", FD_None) \
    FIELD(Amt, amtI, "", "Plan amount I", FD_None) \
    FIELD(Amt, amtJ, "", "Plan amount J", FD_None) \
    FIELD(Amt, amtK, "", "Plan amount K", FD_None) \
    FIELD(Amt, amtL, "", "Plan amount L", FD_None) \
    FIELD(Amt, amtM, "", "Plan amount M", FD_None)

// Only amtG carries the signed flag, because it can be a loss as well as a gain. It has to be read
// with ind1, which turns the same amount into employment income.
class TaxData_Slip_T4PS : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4PS();

    FT_DECLARE(TAXDATA_SLIP_T4PS_FIELDS)
};
