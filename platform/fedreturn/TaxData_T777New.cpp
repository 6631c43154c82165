/*
 * Adds up employment expenses and holds the deduction to the employment income where the home
 * office part would push it above. The uncapped sum stays in totalExpenses, while result carries
 * the capped one.
 */
#include "TaxData_T777New.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_T777New::TaxData_T777New() : CTaxData_Form(FROM_FORM, 59)
{
    FT_REGISTER(TAXDATA_T777NEW_FIELDS);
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
    // Only the home office part can be cut. With income of 4,000, other costs of 3,000 and a home
    // office of 2,000, the total of 5,000 drops to 4,000; with other costs of 6,000 the total of
    // 8,000 drops to 6,000, still above the income.
    if (homeOffice > 0 && total > income)
        total = qMax(total - homeOffice, qMin(total, income));
    result = qMax(0.0, total);
    return true;
}

int TaxData_T777New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
