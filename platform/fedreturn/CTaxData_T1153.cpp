#include "CTaxData_T1153.h"
#include "CFormTestValues.h"

CTaxData_T1153::CTaxData_T1153() : CTaxData_Form(FROM_FORM, 97)
{
    beginSection("Taxpayer");
    addField(fullName, "fullName", "", "Full name");
    addField(sin, "sin", "", "Social insurance number");
    addField(dateOfBirth, "dateOfBirth", "", "Date of birth");
    addField(address, "address", "", "Address");
    addField(city, "city", "", "City");
    addField(province, "province", "", "Province or territory");
    addField(postalCode, "postalCode", "", "Postal code");
    beginSection("Preparer");
    addField(name, "name", "", "Name of the preparer or discounter");
    addField(discounterCode, "discounterCode", "", "Discounter code");
    addField(preparerAddress, "preparerAddress", "", "Address");
    addField(number, "number", "", "Telephone number");
    addField(preparerCity, "preparerCity", "", "City");
    addField(preparerProvince, "preparerProvince", "", "Province or territory");
    addField(preparerPostalCode, "preparerPostalCode", "", "Postal code");
}

void CTaxData_T1153::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
}
