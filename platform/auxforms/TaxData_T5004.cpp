#include "TaxData_T5004.h"
#include "CFormTestValues.h"

TaxData_T5004::TaxData_T5004() : CTaxData_Form(FROM_FORM, 55)
{
    FT_REGISTER(TAXDATA_T5004_FIELDS);
}

void TaxData_T5004::Calculate()
{
    Calculate01();
}

void TaxData_T5004::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    shelterId = "TS012345";
    claimAmount = 1500.0;
    supportingAmount = 1500.0;
    Calculate();
}

bool TaxData_T5004::Calculate01()
{
    return true;
}
