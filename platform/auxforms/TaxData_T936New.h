#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T936NEW_FIELDS(FIELD, SECTION) \
    SECTION("Investment expenses") \
    FIELD(Amt, carryingCharges, "", "Carrying charges and interest expenses", FD_None) \
    FIELD(Amt, netRentalLoss, "", "Net rental losses", FD_None) \
    FIELD(Amt, netPartnershipLoss, "", "Net partnership losses (limited or non-active)", FD_None) \
    FIELD(Amt, explorationExpenses, "68100", "Exploration and development expenses", FD_None) \
    SECTION("Investment income") \
    FIELD(Amt, investmentIncome, "", "Interest and investment income", FD_None) \
    FIELD(Amt, netRentalIncome, "", "Net rental income", FD_None) \
    FIELD(Amt, netPartnershipIncome, "", "Net partnership income (limited or non-active)", FD_None) \
    FIELD(Amt, taxableDividends, "", "Taxable dividends", FD_None) \
    FIELD(Amt, schedule3Gains, "68080", "Taxable capital gains not eligible for the deduction", FD_None) \
    FIELD(Amt, priorCnil, "68110", "Cumulative net investment loss at the end of 2023", FD_None) \
    FIELD(Amt, accumulatedLoss, "", "Accumulated net capital losses", FD_Hidden) \
    SECTION("Result") \
    FIELD(Amt, currentNil, "68140", "Net investment loss for 2024", FD_Calculated) \
    FIELD(Amt, cnil, "68150", "Cumulative net investment loss at the end of 2024", FD_Calculated) \
    FIELD(Amt, t657Amount, "", "Amount for the capital gains deduction", FD_Calculated)

// T936, calculation of cumulative net investment loss (type 32).
class TaxData_T936New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T936New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T936NEW_FIELDS)
};
