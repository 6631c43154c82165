#include "TaxData_T746New.h"
#include "CFormTestValues.h"

TaxData_T746New::TaxData_T746New() : CTaxData_Form(FROM_FORM, 105)
{
    FT_REGISTER(TAXDATA_T746NEW_FIELDS);
}

void TaxData_T746New::Calculate()
{
    Calculate01();
}

void TaxData_T746New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    refundReceived = 2000.0;
    unusedContributions = 2500.0;
    Calculate();
}

bool TaxData_T746New::Calculate01()
{
    result = qMax(0.0, qMin(refundReceived.value(), unusedContributions.value()));
    return true;
}
