#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// T5004, claim for tax shelter loss or deduction (type 55).
class TaxData_T5004 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T5004();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Tax shelter
    CStringField t1Text;
    CStringField fullName;
    CStringField shelterId;
    CStringField shelterName;
    CFloatField claimAmount;
    CFloatField supportingAmount;
};
