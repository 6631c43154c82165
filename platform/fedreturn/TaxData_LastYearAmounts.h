#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Wizard record 2, amounts carried from last year: the T1's two last-year
// amounts, the two Schedule 7 carry-forward amounts, two further last-year
// amounts, the federal and provincial tuition carry-forward and the T1212
// carry-forward. The auto-fill writes the tuition, HBP, LLP and RRSP figures.
#define TAXDATA_LASTYEARAMOUNTS_FIELDS(FIELD, SECTION) \
    SECTION("Repayments due in 2024") \
    FIELD(Amt, hbpRepayment, "24600", "Home Buyers' Plan required repayment", FD_None) \
    FIELD(Amt, llpRepayment, "24620", "Lifelong Learning Plan required repayment", FD_None) \
    SECTION("RRSP") \
    FIELD(Amt, unusedRrspContrib, "", "Unused RRSP contributions from previous years", FD_None) \
    FIELD(Amt, rrspDeductionLimit, "", "RRSP deduction limit for 2024", FD_None) \
    SECTION("Other carry-forward amounts") \
    FIELD(Amt, netCapitalLossCF, "", "Net capital losses of other years", FD_None) \
    FIELD(Amt, lastYearNetIncome, "", "Net income of 2023", FD_Signed) \
    FIELD(Amt, fedTuitionCF, "", "Federal unused tuition amounts", FD_None) \
    FIELD(Amt, provTuitionCF, "", "Provincial or territorial unused tuition amounts", FD_None) \
    FIELD(Amt, t1212CF, "", "Deferred stock option amount carried forward (T1212)", FD_None)

class TaxData_LastYearAmounts : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_LastYearAmounts();

    FT_DECLARE(TAXDATA_LASTYEARAMOUNTS_FIELDS)
};
