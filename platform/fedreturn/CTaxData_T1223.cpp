#include "CTaxData_T1223.h"
#include "TaxParams2024.h"
#include "CFormTestValues.h"

using P = TaxParams2024;

CTaxData_T1223::CTaxData_T1223() : CTaxData_Form(FROM_FORM, 103)
{
    FT_REGISTER(CTAXDATA_T1223_FIELDS);
}

void CTaxData_T1223::Calculate()
{
    Calculate01();
}

void CTaxData_T1223::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    housingAmount = 12000.0;
    fairRentalValue = 14000.0;
    remuneration = 42000.0;
    Calculate();
}

bool CTaxData_T1223::Calculate01()
{
    // Housing provided: its value included in income. Otherwise the least of the
    // rent and utilities paid, the greater of 10,000 and one third of the
    // remuneration, and one half of the remuneration.
    if (housingAmount.isPresent()) {
        result = housingAmount.value();
    } else {
        const double rem = qMax(0.0, remuneration.value());
        result = qMax(0.0, qMin(qMin(fairRentalValue.value(), qMax(P::kClergyResidenceMin, rem / 3.0)), rem / 2.0));
    }
    return true;
}
