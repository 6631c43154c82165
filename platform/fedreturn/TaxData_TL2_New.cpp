#include "TaxData_TL2_New.h"
#include "CFormTestValues.h"

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(FROM_FORM, 92)
{
    beginSection("Identification");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(sin, "sin", "", "Social insurance number");
    addField(employerName, "employerName", "", "Employer");
    addField(employeeKind, "employeeKind", "", "Kind of transport employee");
    beginSection("Meals and lodging");
    addField(tripsCount, "tripsCount", "", "Number of trips");
    addField(mealsCost, "mealsCost", "", "Meal expenses");
    addField(lodgingCost, "lodgingCost", "", "Lodging expenses");
    addField(employerReimbursed, "employerReimbursed", "", "Reimbursed by the employer");
    addField(result, "result", "22900", "Meals and lodging expenses deductible", FD_Calculated);
}

void TaxData_TL2_New::GetDisplayName(CString &out)
{
    out = employerName.value().trimmed();
}

void TaxData_TL2_New::Calculate()
{
    Calculate01();
}

void TaxData_TL2_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    employeeKind = 1;
    tripsCount = 40;
    mealsCost = 3200.0;
    lodgingCost = 1800.0;
    employerReimbursed = 500.0;
    Calculate();
}

bool TaxData_TL2_New::Calculate01()
{
    // Meals of transport employees are deductible at 80 per cent.
    result = qMax(0.0, mealsCost * 0.8 + lodgingCost - employerReimbursed);
    return true;
}
