#include "TaxData_RC59X_e.h"
#include "CFormTestValues.h"

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(FROM_FORM, 185)
{
    beginSection("Form");
    addField(name, "name", "", "Name");
    addField(identifier, "identifier", "", "Account or identification number");
    addField(signedDate, "signedDate", "", "Date signed");
    addField(amount, "amount", "", "Amount");
    addField(note, "note", "", "Note");
}

void TaxData_RC59X_e::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
