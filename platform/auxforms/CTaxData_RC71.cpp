#include "CTaxData_RC71.h"
#include "CFormTestValues.h"

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(FROM_FORM, 53)
{
    FT_REGISTER(CTAXDATA_RC71_FIELDS);
}

void CTaxData_RC71::Calculate()
{
    Calculate01();
}

void CTaxData_RC71::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    refundAmount = 1300.0;
    discount = 95.0;
    esignIndicator = 0;
    esignDateTime = "2025-03-01 10:00:00";
    Calculate();
}

bool CTaxData_RC71::Calculate01()
{
    // The law allows 15 per cent of the first 300 of the refund and 5 per cent of the rest.
    const double r = qMax(0.0, refundAmount.value());
    maxDiscount = qMin(r, 300.0) * 0.15 + qMax(0.0, r - 300.0) * 0.05;
    discountAllowed = qBound(0.0, discount.value(), maxDiscount.value());
    paidToClient = r - discountAllowed;
    return true;
}
