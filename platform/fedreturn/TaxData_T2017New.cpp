/*
 * Registers the reserve form's fields and turns each pair of prior and current reserves into the
 * net amount carried to Schedule 3.
 */
#include "TaxData_T2017New.h"
#include "CFormTestValues.h"

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(FROM_FORM, 37)
{
    FT_REGISTER(TAXDATA_T2017NEW_FIELDS);
}

void TaxData_T2017New::Calculate()
{
    Calculate01();
}

void TaxData_T2017New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    priorReserveOther = 8000.0;
    currentReserveOther = 4000.0;
    priorReserveSmallBusiness = 0.0;
    currentReserveSmallBusiness = 0.0;
    giftReserve = 0.0;
    Calculate();
}

bool TaxData_T2017New::Calculate01()
{
    // Last year's reserve comes back into income and this year's is taken off: 8000 - 4000 gives
    // 4000; a larger current reserve gives a negative amount.
    amountOther = priorReserveOther - currentReserveOther;
    amountSmallBusiness = priorReserveSmallBusiness - currentReserveSmallBusiness;
    return true;
}
