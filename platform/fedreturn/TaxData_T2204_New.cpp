#include "TaxData_T2204_New.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_T2204_New::TaxData_T2204_New() : CTaxData_Form(FROM_FORM, 23)
{
    beginSection("Employment");
    addField(kind, "kind", "", "Province of employment", FD_Choice(FC_QuebecWork));
    addField(qppFlag, "qppFlag", "", "Contributions were made to the QPP");
    addField(eiFlag, "eiFlag", "", "EI premiums were deducted");
    addField(insurableEarnings, "insurableEarnings", "24", "EI insurable earnings (box 24 total)");
    addField(insurableEarnings2, "insurableEarnings2", "", "EI insurable earnings for the overpayment");
    addField(premiumsDeducted, "premiumsDeducted", "18", "EI premiums deducted (box 18 + box 55)");
    addField(ppipPremiums, "ppipPremiums", "55", "PPIP premiums deducted (box 55)");
    addField(selfEmploymentIncome, "selfEmploymentIncome", "", "Self-employment income", FD_Hidden);
    addField(sch13Amount, "sch13Amount", "", "EI premiums on self-employment (Schedule 13)", FD_Hidden);
    beginSection("Overpayment");
    addField(premiumsRequired, "premiumsRequired", "", "EI premiums payable on the insurable earnings", FD_Calculated);
    addField(eiOverpayment, "eiOverpayment", "45000", "EI overpayment", FD_Calculated);
    addField(cppOverpayment, "cppOverpayment", "44800", "CPP overpayment", FD_Calculated);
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
    premiumsRequired = earnings < P::kEiMinInsurableForPremiums ? 0.0 : earnings * rate;
    eiOverpayment = qMax(0.0, premiumsDeducted - ppipPremiums - premiumsRequired);
    cppOverpayment = 0.0;
}
