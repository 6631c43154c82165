/*
 * Declares the resource expense form from one field list, used for both the members and their
 * registration. Expenses are entered in full, since Calculate01 applies the 30% and 10% rates
 * itself; entering reduced amounts would reduce them twice. The exploration credits are held
 * beside the expenses but take no part in deduction, which is overwritten on each run.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T1229_FIELDS(FIELD, SECTION) \
    SECTION("Resource expenses") \
    FIELD(Amt, explorationExpenses, "", "Canadian exploration expenses", FD_None) \
    FIELD(Amt, developmentExpenses, "", "Canadian development expenses", FD_None) \
    FIELD(Amt, oilGasExpenses, "", "Canadian oil and gas property expenses", FD_None) \
    FIELD(Amt, depletionAllowance, "", "Depletion allowance", FD_None) \
    FIELD(Amt, explorationCredit1, "", "Exploration tax credit (Canadian)", FD_None) \
    FIELD(Amt, explorationCredit2, "", "Exploration tax credit (provincial)", FD_None) \
    FIELD(Amt, creditAmount3, "", "Third credit amount", FD_None) \
    FIELD(Amt, amount4, "", "Renounced expenses", FD_None) \
    FIELD(Amt, amount5, "", "Assistance received", FD_None) \
    FIELD(Amt, deduction, "22400", "Exploration and development expenses", FD_Calculated)

// T1229, statement of exploration and development expenses and depletion allowance (type 107).
class CTaxData_T1229 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1229();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T1229_FIELDS)
};
