#include "TaxData_T936New.h"
#include "CFormTestValues.h"

TaxData_T936New::TaxData_T936New() : CTaxData_Form(FROM_FORM, 32)
{
    FT_REGISTER(TAXDATA_T936NEW_FIELDS);
}

void TaxData_T936New::Calculate()
{
    Calculate01();
}

void TaxData_T936New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    carryingCharges = 1200.0;
    netRentalLoss = 0.0;
    netPartnershipLoss = 0.0;
    explorationExpenses = 0.0;
    investmentIncome = 800.0;
    netRentalIncome = 0.0;
    netPartnershipIncome = 0.0;
    taxableDividends = 0.0;
    schedule3Gains = 0.0;
    priorCnil = 1500.0;
    accumulatedLoss = 0.0;
    Calculate();
}

bool TaxData_T936New::Calculate01()
{
    const double expenses = carryingCharges + netRentalLoss + netPartnershipLoss + explorationExpenses * 0.5;
    const double income = investmentIncome + netRentalIncome + netPartnershipIncome + taxableDividends + schedule3Gains;
    currentNil = expenses - income;
    cnil = qMax(0.0, priorCnil + currentNil);
    t657Amount = cnil.value();
    return true;
}
