/*
 * Registers the fields of an authorization request and fills in sample values.
 */
#include "TaxData_T1013New.h"
#include "CFormTestValues.h"

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(FROM_FORM, 117)
{
    FT_REGISTER(TAXDATA_T1013NEW_FIELDS);
}

void TaxData_T1013New::Calculate()
{
    Calculate01();
}

void TaxData_T1013New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    authLevel = 1;
    cancelIndicator = 0;
    softwareId = "0951H";
    filingTime = "09:15:00";
    Calculate();
}

bool TaxData_T1013New::Calculate01()
{
    // The form has no derived fields, so there is nothing to compute.
    return true;
}
