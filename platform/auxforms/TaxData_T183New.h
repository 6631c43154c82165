#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T183NEW_FIELDS(FIELD, SECTION) \
    SECTION("Taxpayer") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Str, province, "", "Province or territory", FD_None) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    FIELD(Str, phone, "", "Telephone number", FD_None) \
    SECTION("Return") \
    FIELD(Int, t1Flag, "", "Filed for a deceased person or with a representative", FD_None) \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None) \
    FIELD(Amt, totalIncome, "15000", "Total income", FD_None) \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_None) \
    FIELD(Amt, totalCredits, "35000", "Total federal non-refundable tax credits", FD_None) \
    FIELD(Amt, refund, "48400", "Refund", FD_None) \
    FIELD(Amt, balanceOwing, "48500", "Balance owing", FD_None) \
    FIELD(Int, directDeposit, "", "Direct deposit requested", FD_None) \
    SECTION("Transmitter") \
    FIELD(Str, preparerName, "", "Name of the electronic filer", FD_None) \
    FIELD(Str, preparerNumber, "", "Preparer number", FD_None) \
    FIELD(Str, efileNumber, "", "EFILE number", FD_None) \
    FIELD(Str, softwareCode, "", "Software code", FD_None) \
    FIELD(Int, preAssessment, "", "Contact before assessment", FD_Choice(FC_Check)) \
    FIELD(Int, postAssessment, "", "Contact after assessment", FD_Choice(FC_Check)) \
    FIELD(Int, preparerAuthIndicator, "", "Taxpayer authorizes the preparer to access the notice of assessment", FD_None) \
    FIELD(Date, preparerAuthExpiry, "", "Authorization expiry date", FD_None) \
    FIELD(Int, noaIndicator, "", "Notice of assessment retrieval by the preparer", FD_None) \
    SECTION("Signature") \
    FIELD(Int, esignIndicator, "", "Signed electronically", FD_None) \
    FIELD(Date, signDate, "", "Date signed", FD_None) \
    FIELD(Str, signTime, "", "Time signed", FD_None) \
    FIELD(Str, esignRequestId, "", "E-signature request identifier", FD_None) \
    FIELD(Str, dcn, "", "Document control number", FD_None)

// T183, information return for electronic filing of an individual's return
// (type 96). The EFILE password is never held here: it stays in the settings.
class TaxData_T183New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T183New();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();
    bool hasSignDate() const { return signDate.isValid(); }
    CString getDCN() const { return dcn.value(); }

    FT_DECLARE(TAXDATA_T183NEW_FIELDS)
};
