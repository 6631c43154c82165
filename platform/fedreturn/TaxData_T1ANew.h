#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T1A, request for loss carryback (type 39).
class TaxData_T1ANew : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1ANew();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField fullName;
    CStringField address;
    CStringField sin;
    CStringField firstName;
    CStringField lastName;
    CStringField t1Text;
    // Income
    CFloatField income[11];
    CFloatField taxableCapitalGains;
    CFloatField totalIncome;
    // Deductions
    CIntField ownDeductions;
    CFloatField deduction[11];
    CFloatField capitalGainsDeduction;
    CFloatField totalDeductions;
    // Losses
    CFloatField capitalLoss;
    CFloatField nonCapitalLoss;
    CFloatField carryBack[3];
    CFloatField carryForward;
};
