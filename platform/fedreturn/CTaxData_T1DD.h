#pragma once
#include "CTaxData_Form.h"
#include "CStringField.h"

// T1-DD(1), direct deposit request (type 52).
class CTaxData_T1DD : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1DD();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField firstName;
    CStringField lastName;
    CStringField sin;
    CStringField t1Text1;
    CStringField t1Text2;
    CStringField t1Text3;
    CStringField t1Text4;
    // Account
    CStringField branchNumber;
    CStringField institutionNumber;
    CStringField accountNumber;
};
