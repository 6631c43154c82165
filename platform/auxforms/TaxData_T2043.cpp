#include "TaxData_T2043.h"
#include "CFormTestValues.h"

TaxData_T2043::TaxData_T2043() : CTaxData_Form(FROM_FORM, 193)
{
    FT_REGISTER(TAXDATA_T2043_FIELDS);
}

void TaxData_T2043::Calculate()
{
    Calculate01();
}

void TaxData_T2043::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    eligibleExpenses = 60000.0;
    rate = 1.63;
    Calculate();
}

bool TaxData_T2043::Calculate01()
{
    result = qMax(0.0, eligibleExpenses.value()) / 1000.0 * qMax(0.0, rate.value());
    return true;
}
