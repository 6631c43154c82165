#include "TaxData_RRSPContrib.h"

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(FROM_WIZARD, 5)
{
    TAXDATA_RRSPCONTRIB_FIELDS(SL_REGISTER_FIELD, SL_REGISTER_SECTION)
}

void TaxData_RRSPContrib::CalculateSlip()
{
    total = firstValue + contrib1 + contrib2 + contrib3;
}

void TaxData_RRSPContrib::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CalculateSlip();
}
