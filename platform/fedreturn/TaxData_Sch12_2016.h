#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CStringField.h"

// Home accessibility expenses (type 157).
class TaxData_Sch12_2016 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_2016();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Renovation
    CStringField dwellingAddress;
    CFloatField eligibleExpenses;
    CFloatField claimedBySpouse;
    CFloatField result;
};
