#include "CTaxData_T1DD.h"
#include "CFormTestValues.h"

CTaxData_T1DD::CTaxData_T1DD() : CTaxData_Form(FROM_FORM, 52)
{
    beginSection("Identification");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(sin, "sin", "", "Social insurance number");
    addField(t1Text1, "t1Text1", "", "Address");
    addField(t1Text2, "t1Text2", "", "City");
    addField(t1Text3, "t1Text3", "", "Province");
    addField(t1Text4, "t1Text4", "", "Postal code");
    beginSection("Account");
    addField(branchNumber, "branchNumber", "", "Branch number (5 digits)");
    addField(institutionNumber, "institutionNumber", "", "Institution number (3 digits)");
    addField(accountNumber, "accountNumber", "", "Account number");
}

void CTaxData_T1DD::Calculate()
{
    Calculate01();
}

void CTaxData_T1DD::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    branchNumber = "00011";
    institutionNumber = "004";
    accountNumber = "1234567";
    Calculate();
}

bool CTaxData_T1DD::Calculate01()
{
    return true;
}
