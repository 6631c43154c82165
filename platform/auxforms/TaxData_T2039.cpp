#include "TaxData_T2039.h"
#include "CFormTestValues.h"

TaxData_T2039::TaxData_T2039() : CTaxData_Form(FROM_FORM, 199)
{
    beginSection("Form");
    addField(name, "name", "", "Name");
    addField(identifier, "identifier", "", "Account or identification number");
    addField(signedDate, "signedDate", "", "Date signed");
    addField(amount, "amount", "", "Amount");
    addField(note, "note", "", "Note");
}

void TaxData_T2039::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
