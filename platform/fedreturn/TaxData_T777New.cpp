#include "TaxData_T777New.h"
#include "CFormTestValues.h"

TaxData_T777New::TaxData_T777New() : CTaxData_Form(FROM_FORM, 59)
{
    beginSection("Identification");
    addField(employerName, "employerName", "", "Employer");
    addField(employmentKind, "employmentKind", "", "Kind of employment", FD_Choice(FC_PayKind));
    beginSection("Expenses");
    addField(accounting, "accounting", "8862", "Accounting and legal fees");
    addField(advertising, "advertising", "8521", "Advertising and promotion");
    addField(allowableMeals, "allowableMeals", "8523", "Allowable part of food and entertainment");
    addField(lodging, "lodging", "", "Lodging");
    addField(parking, "parking", "", "Parking");
    addField(supplies, "supplies", "8811", "Supplies");
    addField(otherExpenses, "otherExpenses", "9270", "Other expenses");
    addField(motorVehicle, "motorVehicle", "9281", "Motor vehicle expenses");
    addField(homeOffice, "homeOffice", "9945", "Work-space-in-home expenses");
    addField(totalExpenses, "totalExpenses", "9368", "Total employment expenses", FD_Calculated);
    beginSection("Employment income");
    addField(employmentIncomeTotal, "employmentIncomeTotal", "", "Employment income on the T4 slips", FD_Hidden);
    addField(commissionIncome, "commissionIncome", "", "Commission income");
    addField(result, "result", "22900", "Employment expenses deductible", FD_Calculated);
}

void TaxData_T777New::GetDisplayName(CString &out)
{
    out = employerName.value().trimmed();
}

void TaxData_T777New::Calculate()
{
    Calculate01();
}

void TaxData_T777New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    employmentKind = 0;
    commissionIncome = 0.0;
    employmentIncomeTotal = 62000.0;
    Calculate();
}

bool TaxData_T777New::Calculate01()
{
    totalExpenses = accounting + advertising + allowableMeals + lodging + parking + supplies + otherExpenses
                    + motorVehicle + homeOffice;
    // Work-space-in-home expenses cannot create a loss from employment; they
    // are held to the employment income reported.
    double total = totalExpenses;
    const double income = employmentIncomeTotal + commissionIncome;
    if (homeOffice > 0 && total > income)
        total = qMax(total - homeOffice, qMin(total, income));
    result = qMax(0.0, total);
    return true;
}
