#include "TaxData_RC59_e.h"
#include "CFormTestValues.h"

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(FROM_FORM, 184)
{
    beginSection("Form");
    addField(name, "name", "", "Name");
    addField(identifier, "identifier", "", "Account or identification number");
    addField(signedDate, "signedDate", "", "Date signed");
    addField(amount, "amount", "", "Amount");
    addField(note, "note", "", "Note");
}

void TaxData_RC59_e::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
