#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T2209, federal foreign tax credits, with its provincial part (T2036) (type 35; several per return).
class TaxData_T2209_2036 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2209_2036();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Takes the part of the non-business tax above 15 per cent of foreign property income.
    void Adjust15Percent();
    bool Calculate01();

    // Foreign income
    CStringField countryName;
    CFloatField foreignNonBusinessIncome;
    CFloatField foreignTaxPaid;
    CFloatField foreignAmount3;
    CFloatField foreignAmount4;
    CFloatField t3Box25;
    CFloatField t3Box34;
    CFloatField amountB;
    CFloatField amountD;
    CFloatField adjustmentAmount;
    // Federal credit
    CIntField overrideIndicator;
    CFloatField netIncome;
    CFloatField netIncome2;
    CFloatField federalTax;
    CFloatField taxBase;
    CFloatField grossBase;
    CFloatField creditLimit;
    CFloatField federalCredit;
    // Provincial part
    CFloatField provForeignIncome;
    CFloatField provTaxPaid;
    CFloatField provNetIncome;
    CFloatField provTaxBase;
};
