#include "TaxData_T777Covid19.h"
#include "CFormTestValues.h"

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(FROM_FORM, 179)
{
    FT_REGISTER(TAXDATA_T777COVID19_FIELDS);
}

void TaxData_T777Covid19::GetDisplayName(CString &out)
{
    out = employerName.value().trimmed();
}

void TaxData_T777Covid19::Calculate()
{
    Calculate01();
}

void TaxData_T777Covid19::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    daysAtHome = 120;
    homeExpenses = 900.0;
    Calculate();
}

bool TaxData_T777Covid19::Calculate01()
{
    result = qMax(0.0, homeExpenses.value());
    return true;
}
