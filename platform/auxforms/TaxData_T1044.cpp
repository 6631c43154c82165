#include "TaxData_T1044.h"
#include "CFormTestValues.h"

TaxData_T1044::TaxData_T1044() : CTaxData_Form(FROM_FORM, 186)
{
    beginSection("Form");
    addField(name, "name", "", "Name");
    addField(identifier, "identifier", "", "Account or identification number");
    addField(signedDate, "signedDate", "", "Date signed");
    addField(amount, "amount", "", "Amount");
    addField(note, "note", "", "Note");
}

void TaxData_T1044::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
