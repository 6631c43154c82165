#include "TaxData_T2048.h"
#include "CFormTestValues.h"

TaxData_T2048::TaxData_T2048() : CTaxData_Form(FROM_FORM, 212)
{
    FT_REGISTER(TAXDATA_T2048_FIELDS);
}

void TaxData_T2048::Calculate()
{
    Calculate01();
}

void TaxData_T2048::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    taxableCapitalGains = 0.0;
    eligibleAmount = 500.0;
    Calculate();
}

bool TaxData_T2048::Calculate01()
{
    result = qMax(0.0, eligibleAmount.value());
    return true;
}
