#include "TaxData_T626_New.h"
#include "CFormTestValues.h"

TaxData_T626_New::TaxData_T626_New() : CTaxData_Form(FROM_FORM, 30)
{
    beginSection("Form");
    addField(name, "name", "", "Name");
    addField(identifier, "identifier", "", "Account or identification number");
    addField(signedDate, "signedDate", "", "Date signed");
    addField(amount, "amount", "", "Amount");
    addField(note, "note", "", "Note");
}

void TaxData_T626_New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
