#include "TaxData_T183New.h"
#include "CFormTestValues.h"

TaxData_T183New::TaxData_T183New() : CTaxData_Form(FROM_FORM, 96)
{
    FT_REGISTER(TAXDATA_T183NEW_FIELDS);
}

void TaxData_T183New::Calculate()
{
    Calculate01();
}

void TaxData_T183New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    t1Flag = 0;
    directDeposit = 1;
    preAssessment = 0;
    postAssessment = 0;
    preparerAuthIndicator = 0;
    noaIndicator = 0;
    esignIndicator = 0;
    signTime = "10:30:00";
    softwareCode = "0951F";
    efileNumber = "A1234";
    dcn = "T183-0001";
    Calculate();
}

bool TaxData_T183New::Calculate01()
{
    // The figures are carried from the return; the form computes nothing of its own.
    return true;
}
