#pragma once
#include "CTaxData_Form.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"

// T777, statement of employment expenses (type 59; several per return).
class TaxData_T777New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the deduction; always true.
    bool Calculate01();
    double getResult() const { return result; }

    // Identification
    CStringField employerName;
    CIntField employmentKind;
    // Expenses
    CFloatField accounting;
    CFloatField advertising;
    CFloatField allowableMeals;
    CFloatField lodging;
    CFloatField parking;
    CFloatField supplies;
    CFloatField otherExpenses;
    CFloatField motorVehicle;
    CFloatField homeOffice;
    CFloatField totalExpenses;
    // Employment income
    CFloatField employmentIncomeTotal;
    CFloatField commissionIncome;
    CFloatField result;
};
