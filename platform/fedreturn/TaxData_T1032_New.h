#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1032, joint election to split pension income (type 118). Role 0: this
// person is the pensioner who transfers; role 1: the spouse who receives.
class TaxData_T1032_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1032_New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateMaxSplitInc();
    void CalculatePensionInc();
    void CalculateIncomeTax();
    void CalculateIncomeTaxAfterAdjustment();
    double getF5344() const { return tax5344; }
    double getSplitAmount() const { return splitAmount; }

    // Election
    CIntField role;
    CIntField electionFlag;
    CStringField electionText;
    // Pensioner
    CStringField pensionerLastName;
    CStringField pensionerFirstName;
    CStringField pensionerSin;
    CIntField pensionerAge;
    CStringField pensionerAddress;
    CStringField pensionerText;
    // Spouse
    CStringField spouseLastName;
    CStringField spouseFirstName;
    CStringField spouseSin;
    CIntField spouseAge;
    // Pension income
    CFloatField eligiblePension;
    CFloatField pensionAmount2;
    CFloatField receiverOwnPension;
    CFloatField electionAmount;
    CFloatField maxSplit;
    CFloatField splitAmount;
    CFloatField eligiblePensionPensioner;
    CFloatField eligiblePensionReceiver;
    // Tax deducted
    CFloatField taxDeducted;
    CFloatField taxDeductedRole0;
    CFloatField taxDeductedRole1;
    CFloatField transferredTax;
    CFloatField tax5344;
};
