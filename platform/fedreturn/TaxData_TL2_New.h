#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// TL2, claim for meals and lodging expenses of transport employees (type 92; several per return).
class TaxData_TL2_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_TL2_New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the deduction; always true.
    bool Calculate01();
    double getResult() const { return result; }

    // Identification
    CStringField firstName;
    CStringField lastName;
    CStringField sin;
    CStringField employerName;
    CIntField employeeKind;
    // Meals and lodging
    CIntField tripsCount;
    CFloatField mealsCost;
    CFloatField lodgingCost;
    CFloatField employerReimbursed;
    CFloatField result;
};
