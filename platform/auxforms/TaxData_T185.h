#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T185_FIELDS(FIELD, SECTION) \
    SECTION("Taxpayer") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Str, province, "", "Province or territory", FD_None) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    FIELD(Str, phone, "", "Telephone number", FD_None) \
    FIELD(Int, ownIndicator, "", "Account is in the taxpayer's name", FD_None) \
    SECTION("Debit") \
    FIELD(Str, branchNumber, "", "Branch number", FD_None) \
    FIELD(Str, institutionNumber, "", "Institution number", FD_None) \
    FIELD(Str, accountNumber, "", "Account number", FD_None) \
    FIELD(Amt, balanceOwing, "48500", "Balance owing", FD_None) \
    FIELD(Amt, debitAmount, "", "Amount to debit", FD_None) \
    FIELD(Amt, debitAllowed, "", "Amount that will be debited", FD_Calculated) \
    FIELD(Date, debitDate, "", "Date of the debit", FD_None) \
    SECTION("Transmitter") \
    FIELD(Str, preparerName, "", "Name of the electronic filer", FD_None) \
    FIELD(Str, efileNumber, "", "EFILE number", FD_None) \
    FIELD(Str, softwareCode, "", "Software code", FD_None) \
    SECTION("Filing status") \
    FIELD(Str, confirmation, "", "Confirmation number", FD_None) \
    FIELD(Date, sentDate, "", "Date sent", FD_None) \
    FIELD(Str, sentTime, "", "Time sent", FD_None) \
    FIELD(Str, note, "", "Note", FD_None)

// T183-PAD, pre-authorised debit agreement sent with an electronically filed
// return (type 181). No password is held here: it stays in the settings.
class TaxData_T185 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T185();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    FT_DECLARE(TAXDATA_T185_FIELDS)
};
