/*
 * Holds a request to authorize or cancel a representative, together with the status and reply
 * details of its submission. All fields come from one list, which the class expands into members
 * and the constructor registers. None is marked FD_Calculated, so Calculate leaves the data
 * unchanged.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// authLevel is tied to the FC_AuthLevel choices through its flag, unlike cancelIndicator, which is
// a plain integer.
#define TAXDATA_T1013NEW_FIELDS(FIELD, SECTION) \
    SECTION("Taxpayer") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None) \
    SECTION("Representative") \
    FIELD(Str, repId, "", "RepID, group ID or business number of the representative", FD_None) \
    FIELD(Str, repName, "", "Name of the representative", FD_None) \
    FIELD(Int, authLevel, "", "Level of authorization", FD_Choice(FC_AuthLevel)) \
    FIELD(Date, expiryDate, "", "Expiry date of the authorization", FD_None) \
    FIELD(Int, cancelIndicator, "", "Cancel existing authorizations", FD_None) \
    SECTION("Submission") \
    FIELD(Str, softwareId, "", "Software identifier", FD_None) \
    FIELD(Date, signDate, "", "Date signed", FD_None) \
    FIELD(Str, note, "", "Text sent with the request", FD_None) \
    FIELD(Str, filingStatus, "", "Filing status", FD_None) \
    FIELD(Str, filingTime, "", "Filing time", FD_None) \
    FIELD(Str, confirmation, "", "Confirmation number", FD_None) \
    FIELD(Str, message, "", "Message of the reply", FD_None)

// T1013, authorizing or cancelling a representative (type 117).
class TaxData_T1013New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1013New();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();
    // False while signDate holds no valid date, so callers can test this before formatting or
    // sending it.
    bool hasSignDate() const { return signDate.isValid(); }

    FT_DECLARE(TAXDATA_T1013NEW_FIELDS)
};
