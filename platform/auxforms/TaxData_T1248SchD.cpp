#include "TaxData_T1248SchD.h"
#include "CFormTestValues.h"

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(FROM_FORM, 207)
{
    beginSection("Residency");
    addField(residencyType, "residencyType", "", "Residency status");
    addField(country, "country", "", "Country of residence");
    addField(entryDate, "entryDate", "", "Date of entry into Canada");
    addField(departureDate, "departureDate", "", "Date of departure from Canada");
    addField(tiesIndicator, "tiesIndicator", "", "Significant residential ties with Canada");
}

void TaxData_T1248SchD::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    residencyType = RES_DEEMED;
    tiesIndicator = 0;
}
