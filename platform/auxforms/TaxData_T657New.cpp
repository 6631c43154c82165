#include "TaxData_T657New.h"
#include "CFormTestValues.h"

TaxData_T657New::TaxData_T657New() : CTaxData_Form(FROM_FORM, 40)
{
    FT_REGISTER(TAXDATA_T657NEW_FIELDS);
}

void TaxData_T657New::Calculate()
{
    Calculate01();
}

void TaxData_T657New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    netTaxableGains = 50000.0;
    reservesIncluded = 0.0;
    priorDeductions = 0.0;
    cnil = 0.0;
    allowableLosses = 0.0;
    t1Amount1 = 0.0;
    t1Amount2 = 0.0;
    Calculate();
}

bool TaxData_T657New::Calculate01()
{
    // 2024 lifetime exemption 1,250,000 of gains: 625,000 taxable at one half.
    lifetimeLimit = qMax(0.0, 625000.0 - priorDeductions);
    annualLimit = qMax(0.0, netTaxableGains + reservesIncluded - allowableLosses - t1Amount1);
    const double cumulative = qMax(0.0, annualLimit - cnil);
    deduction = qMin(qMin(lifetimeLimit.value(), annualLimit.value()), cumulative);
    return true;
}
