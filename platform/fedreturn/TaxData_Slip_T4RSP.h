/*
 * Holds the boxes of an RRSP income slip in one macro list that supplies the fields of the class.
 * The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4RSP slip: RRSP income.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4RSP_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box16, "16", "Annuity payments", FD_None) \
    FIELD(Int, ind1, "", "Annuity counts as pension income", FD_None) \
    FIELD(Amt, box18, "18", "Refund of premiums", FD_None) \
    FIELD(Amt, box20, "20", "Refund of excess contributions", FD_None) \
    FIELD(Amt, box22, "22", "Withdrawal and commutation payments", FD_None) \
    FIELD(Int, spousalInd, "24", "Spousal or common-law partner plan", FD_None) \
    FIELD(Amt, box25, "25", "LLP withdrawal", FD_None) \
    FIELD(Amt, box26, "26", "Amounts deemed received on deregistration", FD_None) \
    FIELD(Amt, box27, "27", "HBP withdrawal", FD_None) \
    FIELD(Amt, box28, "28", "Other income or deductions", FD_None) \
    FIELD(Amt, box30, "30", "Income tax deducted", FD_None) \
    FIELD(Amt, box34, "34", "Amounts deemed received on death", FD_None) \
    FIELD(Amt, box37, "37", "Advanced life deferred annuity purchase", FD_None)

// Box 24 is the integer spousalInd and not an amount, which is why the list has no box24 member.
// The ind1 field applies to the annuity payments in box 16.
class TaxData_Slip_T4RSP : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4RSP();

    FT_DECLARE(TAXDATA_SLIP_T4RSP_FIELDS)
};
