#include "TaxData_RRSPContrib.h"

TaxData_RRSPContrib::TaxData_RRSPContrib() : CTaxData_Form(FROM_WIZARD, 5)
{
    FT_REGISTER(TAXDATA_RRSPCONTRIB_FIELDS);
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
