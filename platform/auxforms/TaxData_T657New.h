#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T657NEW_FIELDS(FIELD, SECTION) \
    SECTION("Gains") \
    FIELD(Amt, netTaxableGains, "", "Net taxable capital gains on qualifying property", FD_None) \
    FIELD(Amt, reservesIncluded, "", "Reserves included from T2017", FD_None) \
    FIELD(Amt, priorDeductions, "", "Capital gains deductions claimed in earlier years", FD_None) \
    FIELD(Amt, cnil, "", "Cumulative net investment loss (T936)", FD_Hidden) \
    FIELD(Amt, allowableLosses, "", "Allowable business investment losses", FD_Hidden) \
    FIELD(Amt, t1Amount1, "", "Net capital losses of other years claimed", FD_Hidden) \
    FIELD(Amt, t1Amount2, "", "Other T1 amount", FD_Hidden) \
    SECTION("Deduction") \
    FIELD(Amt, lifetimeLimit, "", "Taxable part of the lifetime limit", FD_Calculated) \
    FIELD(Amt, annualLimit, "", "Annual gains limit", FD_Calculated) \
    FIELD(Amt, deduction, "25400", "Capital gains deduction", FD_Calculated)

// T657, calculation of capital gains deduction (type 40).
class TaxData_T657New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T657New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T657NEW_FIELDS)
};
