/*
 * Passes the given form number to the base class and registers no fields of its own.
 */
#include "TaxData_UnusedForm.h"
#include "CFormTestValues.h"

TaxData_UnusedForm::TaxData_UnusedForm(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
}

void TaxData_UnusedForm::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
