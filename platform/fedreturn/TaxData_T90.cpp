/*
 * Sums three kinds of exempt income and derives from them the two amounts meant for Schedule 6.
 */
#include "TaxData_T90.h"
#include "CFormTestValues.h"

TaxData_T90::TaxData_T90() : CTaxData_Form(FROM_FORM, 171)
{
    FT_REGISTER(TAXDATA_T90_FIELDS);
}

void TaxData_T90::Calculate()
{
    Calculate01();
}

void TaxData_T90::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    needFlag = 1;
    employmentExempt = 25000.0;
    pensionExempt = 0.0;
    otherExempt = 0.0;
    Calculate();
}

bool TaxData_T90::Calculate01()
{
    totalExempt = employmentExempt + pensionExempt + otherExempt;
    // Only employment income counts here, and a negative entry becomes zero; the net amount below
    // takes the whole total as it is.
    workingIncomeAmount = qMax(0.0, employmentExempt.value());
    netIncomeAmount = totalExempt.value();
    return true;
}
