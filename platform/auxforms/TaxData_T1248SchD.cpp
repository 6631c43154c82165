#include "TaxData_T1248SchD.h"
#include "CFormTestValues.h"

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(FROM_FORM, 207)
{
    FT_REGISTER(TAXDATA_T1248SCHD_FIELDS);
}

void TaxData_T1248SchD::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    residencyType = RES_DEEMED;
    tiesIndicator = 0;
}
