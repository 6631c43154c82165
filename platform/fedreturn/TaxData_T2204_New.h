#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"

// T2204, employee overpayment of CPP contributions and EI premiums (type 23).
class TaxData_T2204_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2204_New();

    void Calculate() override;
    void FillTestValues() override;

    // EI overpayment against the premiums the insurable earnings call for.
    void calculateOverpayment();

    // Employment
    CIntField kind;
    CIntField qppFlag;
    CIntField eiFlag;
    CFloatField insurableEarnings;
    CFloatField insurableEarnings2;
    CFloatField premiumsDeducted;
    CFloatField ppipPremiums;
    CFloatField selfEmploymentIncome;
    CFloatField sch13Amount;
    // Overpayment
    CFloatField premiumsRequired;
    CFloatField eiOverpayment;
    CFloatField cppOverpayment;
};
