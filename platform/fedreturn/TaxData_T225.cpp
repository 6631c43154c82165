/*
 * Copies the worksheet amount to the result and turns a negative one into 0, so -50 gives 0 and 50
 * stays 50.
 */
#include "TaxData_T225.h"
#include "CFormTestValues.h"

TaxData_T225::TaxData_T225() : CTaxData_Form(FROM_FORM, 174)
{
    FT_REGISTER(TAXDATA_T225_FIELDS);
}

void TaxData_T225::Calculate()
{
    Calculate01();
}

void TaxData_T225::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    age = 45;
    amount = 0.0;
    Calculate();
}

bool TaxData_T225::Calculate01()
{
    result = qMax(0.0, amount.value());
    return true;
}
