/*
 * Computes the rebate by taking the tax back out of tax-included amounts: 1,050.00 at 5% holds
 * 1,050 x 5 / 105 = 50.00. Calculate and the test values both go through Calculate01.
 */
#include "CTaxData_GST370.h"
#include "CFormTestValues.h"

CTaxData_GST370::CTaxData_GST370() : CTaxData_Form(FROM_FORM, 28)
{
    FT_REGISTER(CTAXDATA_GST370_FIELDS);
}

void CTaxData_GST370::Calculate()
{
    Calculate01();
}

void CTaxData_GST370::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    expensesGst = 1050.0;
    expensesHst13 = 0.0;
    expensesHst15 = 0.0;
    ccaEligible = 0.0;
    Calculate();
}

bool CTaxData_GST370::Calculate01()
{
    rebate = expensesGst * 5.0 / 105.0 + expensesHst13 * 13.0 / 113.0 + expensesHst15 * 15.0 / 115.0
             + ccaEligible * 5.0 / 105.0;
    return true;
}
