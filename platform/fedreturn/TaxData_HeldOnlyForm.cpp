#include "TaxData_HeldOnlyForm.h"
#include "CFormTestValues.h"

TaxData_HeldOnlyForm::TaxData_HeldOnlyForm(qint16 type) : CTaxData_Form(FROM_FORM, type)
{
    FT_REGISTER(TAXDATA_HELDONLYFORM_FIELDS);
}

void TaxData_HeldOnlyForm::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
