#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"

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

    // Investment expenses
    CFloatField carryingCharges;
    CFloatField netRentalLoss;
    CFloatField netPartnershipLoss;
    CFloatField explorationExpenses;
    // Investment income
    CFloatField investmentIncome;
    CFloatField netRentalIncome;
    CFloatField netPartnershipIncome;
    CFloatField taxableDividends;
    CFloatField schedule3Gains;
    CFloatField priorCnil;
    CFloatField accumulatedLoss;
    // Result
    CFloatField currentNil;
    CFloatField cnil;
    CFloatField t657Amount;
};
