/*
 * Passes a retroactive lump sum on to the special calculation once it reaches the minimum.
 */
#include "TaxData_T1198.h"
#include "CFormTestValues.h"

TaxData_T1198::TaxData_T1198() : CTaxData_Form(FROM_FORM, 213)
{
    FT_REGISTER(TAXDATA_T1198_FIELDS);
}

void TaxData_T1198::Calculate()
{
    Calculate01();
}

void TaxData_T1198::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    lumpSum = 4000.0;
    yearsCovered = 2;
    Calculate();
}

bool TaxData_T1198::Calculate01()
{
    // All or nothing: 2,999.99 gives 0, while 3,000 gives the full 3,000.
    result = lumpSum >= 3000.0 ? lumpSum.value() : 0.0;
    return true;
}
