/*
 * Computes the provincial minimum tax as a percentage of the federal one. A negative federal tax
 * counts as 0 and the rate is held to 0-100, so 1,200 at 35 gives 420.
 */
#include "CTaxData_T1219.h"
#include "CFormTestValues.h"

CTaxData_T1219::CTaxData_T1219() : CTaxData_Form(FROM_FORM, 89)
{
    FT_REGISTER(CTAXDATA_T1219_FIELDS);
}

void CTaxData_T1219::Calculate()
{
    Calculate01();
}

void CTaxData_T1219::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    federalMinimumTax = 1200.0;
    provincialRate = 35.0;
    provincialCarryOver = 0.0;
    Calculate();
}

bool CTaxData_T1219::Calculate01()
{
    provincialMinimumTax = qMax(0.0, federalMinimumTax.value()) * qBound(0.0, provincialRate.value(), 100.0) / 100.0;
    return true;
}
