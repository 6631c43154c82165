#include "TaxData_RC383.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

TaxData_RC383::TaxData_RC383() : CTaxData_Form(FROM_FORM, 149)
{
    FT_REGISTER(TAXDATA_RC383_FIELDS);
}

void TaxData_RC383::Calculate()
{
    Calculate01();
}

void TaxData_RC383::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    exemptIncome = 30000.0;
    employerContributions = 1000.0;
    priorExemptContributions = 0.0;
    Calculate();
}

bool TaxData_RC383::Calculate01()
{
    contributionRoom = qMax(0.0, qMin(exemptIncome * P::kRrspEarnedIncomeRate, P::kRrspDollarLimit) - employerContributions - priorExemptContributions);
    return true;
}
