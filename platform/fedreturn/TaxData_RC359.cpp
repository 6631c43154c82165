#include "TaxData_RC359.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_RC359::TaxData_RC359() : CTaxData_Form(FROM_FORM, 145)
{
    FT_REGISTER(TAXDATA_RC359_FIELDS);
}

void TaxData_RC359::Calculate()
{
    Calculate01();
}

void TaxData_RC359::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    excessAmount = 1000.0;
    Calculate();
}

bool TaxData_RC359::Calculate01()
{
    employmentExpensesPart = qMax(0.0, excessAmount.value());
    // Taxed at the top federal rate, 33 per cent.
    tax = employmentExpensesPart * P::kTopRate;
    return true;
}
