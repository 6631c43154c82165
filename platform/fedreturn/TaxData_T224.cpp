/*
 * Carries the worksheet amount over to the result, with a negative amount counted as 0; age takes
 * no part in it.
 */
#include "TaxData_T224.h"
#include "CFormTestValues.h"

TaxData_T224::TaxData_T224() : CTaxData_Form(FROM_FORM, 173)
{
    FT_REGISTER(TAXDATA_T224_FIELDS);
}

void TaxData_T224::Calculate()
{
    Calculate01();
}

void TaxData_T224::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    age = 45;
    amount = 0.0;
    Calculate();
}

bool TaxData_T224::Calculate01()
{
    result = qMax(0.0, amount.value());
    return true;
}
