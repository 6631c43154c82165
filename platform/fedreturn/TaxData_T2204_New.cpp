/*
 * Compares the EI premiums an employee paid with those the insurable earnings call for and stores
 * the excess as the overpayment.
 */
#include "TaxData_T2204_New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T2204_New::TaxData_T2204_New() : CTaxData_Form(FROM_FORM, 23)
{
    FT_REGISTER(TAXDATA_T2204_NEW_FIELDS);
}

void TaxData_T2204_New::Calculate()
{
    calculateOverpayment();
}

void TaxData_T2204_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    kind = 0;
    qppFlag = 0;
    eiFlag = 1;
    insurableEarnings = 63200.0;
    insurableEarnings2 = 63200.0;
    premiumsDeducted = 1200.0;
    ppipPremiums = 0.0;
    selfEmploymentIncome = 0.0;
    sch13Amount = 0.0;
    Calculate();
}

void TaxData_T2204_New::calculateOverpayment()
{
    // 2024 EI: maximum insurable earnings 63,200 at 1.66 per cent (1.32 per cent in Quebec).
    const double rate = kind == 1 ? P::kEiRateQuebec : P::kEiRate;
    const double earnings = qBound(0.0, insurableEarnings2.value(), P::kEiMaxInsurable);
    // Earnings under the minimum need no premium at all, so whatever was deducted on them comes
    // back in full.
    premiumsRequired = earnings < P::kEiMinInsurableForPremiums ? 0.0 : earnings * rate;
    // Example outside Quebec: 63,200 at 1.66 per cent requires 1,049.12, so 1,200 deducted leaves
    // 150.88. A shortfall gives 0.
    eiOverpayment = qMax(0.0, premiumsDeducted - ppipPremiums - premiumsRequired);
    cppOverpayment = 0.0;
}
