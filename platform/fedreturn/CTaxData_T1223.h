#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1223, clergy residence deduction (type 103).
class CTaxData_T1223 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1223();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField lastName;
    CStringField firstName;
    CStringField taxYear;
    CStringField sin;
    CStringField address;
    // Deduction
    CFloatField housingAmount;
    CFloatField fairRentalValue;
    CFloatField remuneration;
    CFloatField result;
};
