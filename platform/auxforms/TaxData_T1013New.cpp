#include "TaxData_T1013New.h"
#include "CFormTestValues.h"

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(FROM_FORM, 117)
{
    beginSection("Taxpayer");
    addField(firstName, "firstName", "", "First name");
    addField(lastName, "lastName", "", "Last name");
    addField(sin, "sin", "", "Social insurance number");
    addField(t1Text, "t1Text", "", "Taxpayer text of the T1");
    beginSection("Representative");
    addField(repId, "repId", "", "RepID, group ID or business number of the representative");
    addField(repName, "repName", "", "Name of the representative");
    addField(authLevel, "authLevel", "", "Level of authorization", FD_Choice(FC_AuthLevel));
    addField(expiryDate, "expiryDate", "", "Expiry date of the authorization");
    addField(cancelIndicator, "cancelIndicator", "", "Cancel existing authorizations");
    beginSection("Submission");
    addField(softwareId, "softwareId", "", "Software identifier");
    addField(signDate, "signDate", "", "Date signed");
    addField(note, "note", "", "Text sent with the request");
    addField(filingStatus, "filingStatus", "", "Filing status");
    addField(filingTime, "filingTime", "", "Filing time");
    addField(confirmation, "confirmation", "", "Confirmation number");
    addField(message, "message", "", "Message of the reply");
}

void TaxData_T1013New::Calculate()
{
    Calculate01();
}

void TaxData_T1013New::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    CFormTestValues::applyIdentity(*this);
    authLevel = 1;
    cancelIndicator = 0;
    softwareId = "0951H";
    filingTime = "09:15:00";
    Calculate();
}

bool TaxData_T1013New::Calculate01()
{
    return true;
}
