/*
 * Computes the meals and lodging deduction of a transport employee and writes the figures that
 * have a line code.
 */
#include "TaxData_TL2_New.h"
#include "CFormTestValues.h"
#include "NetfileWriters.h"

TaxData_TL2_New::TaxData_TL2_New() : CTaxData_Form(FROM_FORM, 92)
{
    FT_REGISTER(TAXDATA_TL2_NEW_FIELDS);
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

// The reimbursement comes off in full after the meals are reduced: 3,200 of meals counts as 2,560,
// plus 1,800 of lodging less 500 reimbursed gives 3,860.
bool TaxData_TL2_New::Calculate01()
{
    // Meals of transport employees are deductible at 80 per cent.
    result = qMax(0.0, mealsCost * 0.8 + lodgingCost - employerReimbursed);
    return true;
}

int TaxData_TL2_New::WriteNetfileRecords(unsigned char, NetfileGenObjParamStru &param)
{
    return NETFILE_WriteFormFields(*this, param);
}
