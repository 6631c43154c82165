#pragma once
#include "CTaxData_Form.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

// T1-M, moving expenses deduction (type 102; several per return).
class TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1MNew();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Identification
    CStringField taxYear;
    CStringField lastName;
    CStringField firstName;
    CStringField sin;
    CStringField oldAddress;
    CStringField newAddress;
    CDateField moveDate;
    // Expenses
    CFloatField transportCosts;
    CFloatField travelCosts;
    CFloatField temporaryLiving;
    CFloatField sellingCosts;
    CFloatField otherCosts;
    CFloatField reimbursement;
    CFloatField expenses;
    // Deduction
    CFloatField incomeAtNewLocation;
    CFloatField carryForward;
    CFloatField deductedAmount;
    CFloatField carryForwardNext;
};
