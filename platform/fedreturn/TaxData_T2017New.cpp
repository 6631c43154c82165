#include "TaxData_T2017New.h"
#include "CFormTestValues.h"

TaxData_T2017New::TaxData_T2017New() : CTaxData_Form(FROM_FORM, 37)
{
    beginSection("Reserves");
    addField(priorReserveOther, "priorReserveOther", "66843", "Reserve of 2023 on other property");
    addField(currentReserveOther, "currentReserveOther", "66844", "Reserve for 2024 on other property");
    addField(priorReserveSmallBusiness, "priorReserveSmallBusiness", "66850", "Reserve of 2023 on small business shares and farm or fishing property");
    addField(currentReserveSmallBusiness, "currentReserveSmallBusiness", "66883", "Reserve for 2024 on small business shares and farm or fishing property");
    addField(giftReserve, "giftReserve", "66905", "Reserve on gifts of non-qualifying securities");
    beginSection("To Schedule 3");
    addField(amountOther, "amountOther", "", "Net reserve on other property", FD_Calculated);
    addField(amountSmallBusiness, "amountSmallBusiness", "", "Net reserve on qualifying property", FD_Calculated);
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
    amountOther = priorReserveOther - currentReserveOther;
    amountSmallBusiness = priorReserveSmallBusiness - currentReserveSmallBusiness;
    return true;
}
