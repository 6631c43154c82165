#include "TaxData_T936New.h"
#include "CFormTestValues.h"

TaxData_T936New::TaxData_T936New() : CTaxData_Form(FROM_FORM, 32)
{
    beginSection("Investment expenses");
    addField(carryingCharges, "carryingCharges", "", "Carrying charges and interest expenses");
    addField(netRentalLoss, "netRentalLoss", "", "Net rental losses");
    addField(netPartnershipLoss, "netPartnershipLoss", "", "Net partnership losses (limited or non-active)");
    addField(explorationExpenses, "explorationExpenses", "68100", "Exploration and development expenses");
    beginSection("Investment income");
    addField(investmentIncome, "investmentIncome", "", "Interest and investment income");
    addField(netRentalIncome, "netRentalIncome", "", "Net rental income");
    addField(netPartnershipIncome, "netPartnershipIncome", "", "Net partnership income (limited or non-active)");
    addField(taxableDividends, "taxableDividends", "", "Taxable dividends");
    addField(schedule3Gains, "schedule3Gains", "68080", "Taxable capital gains not eligible for the deduction");
    addField(priorCnil, "priorCnil", "68110", "Cumulative net investment loss at the end of 2023");
    addField(accumulatedLoss, "accumulatedLoss", "", "Accumulated net capital losses", FD_Hidden);
    beginSection("Result");
    addField(currentNil, "currentNil", "68140", "Net investment loss for 2024", FD_Calculated);
    addField(cnil, "cnil", "68150", "Cumulative net investment loss at the end of 2024", FD_Calculated);
    addField(t657Amount, "t657Amount", "", "Amount for the capital gains deduction", FD_Calculated);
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
