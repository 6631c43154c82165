#include "TaxData_T1212New.h"
#include "CFormTestValues.h"

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(FROM_FORM, 18)
{
    FT_REGISTER(TAXDATA_T1212NEW_FIELDS);
}

void TaxData_T1212New::Calculate()
{
    Calculate01();
}

void TaxData_T1212New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    carryForward = 3000.0;
    optionAmount = 0.0;
    employmentAmount = 0.0;
    disposedAmount = 1000.0;
    disposedAmountQc = 0.0;
    Calculate();
}

bool TaxData_T1212New::Calculate01()
{
    const double available = qMax(0.0, carryForward + optionAmount);
    includedAmount = qBound(0.0, disposedAmount.value(), available);
    balanceEnd = available - includedAmount;
    return true;
}
