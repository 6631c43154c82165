#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_T1159_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, sin, "", "Social insurance number or individual tax number", FD_None) \
    FIELD(Str, identificationNumber, "", "Non-resident account number", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Date, dateOfBirth, "", "Date of birth", FD_None) \
    FIELD(Str, email, "", "E-mail address", FD_None) \
    FIELD(Str, telephone, "", "Telephone number", FD_None) \
    FIELD(Str, address, "", "Mailing address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Str, country, "", "Country", FD_None) \
    FIELD(Str, postalCode, "", "Postal or ZIP code", FD_None) \
    FIELD(Str, agentName, "", "Canadian agent", FD_None) \
    FIELD(Str, preparerName, "", "Preparer name", FD_None) \
    FIELD(Str, preparerPhone, "", "Preparer telephone", FD_None) \
    SECTION("Rental income (section 216)") \
    FIELD(Int, ownEntry, "", "Amounts entered here instead of the rental statements", FD_None) \
    FIELD(Amt, grossRental, "12599", "Gross rental income", FD_None) \
    FIELD(Amt, netRental, "12600", "Net rental income", FD_Signed) \
    FIELD(Amt, nr4TaxWithheld, "", "Non-resident tax withheld (NR4)", FD_None) \
    FIELD(Amt, instalmentsPaid, "", "Amounts paid", FD_None) \
    SECTION("Tax") \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_Calculated) \
    FIELD(Amt, federalTax, "", "Federal tax", FD_Calculated) \
    FIELD(Amt, surtax, "", "Federal surtax (48%)", FD_Calculated) \
    FIELD(Amt, totalTax, "43500", "Total payable", FD_Calculated) \
    FIELD(Amt, balance, "", "Balance (positive: balance owing)", FD_Calculated) \
    FIELD(Amt, refund, "48400", "Refund", FD_Calculated) \
    FIELD(Amt, balanceOwing, "48500", "Balance owing", FD_Calculated)

// T1159 (main form of a jurisdiction-15 return) (type 161).
class TaxData_T1159 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1159();
    FT_DECLARE(TAXDATA_T1159_FIELDS)

    // Net rents taxed by the federal brackets without personal credits, plus
    // the 48% surtax of income not taxable in a province, less the tax
    // withheld. The flag is kept for callers; the result is always true.
    bool Calculate01(bool final);
    // Person data by number (1, 11, 12, 15, 16, 17, 19; 150, 236, 260, 483,
    // 484, 485); false for a number the form does not answer.
    bool getFedStringClaimed(int field, CString &out) const;
    bool getFedAmountClaimed(int field, double &out) const;
    void Calculate() override { Calculate01(true); }
    void CalculatePass() override { Calculate01(true); }
    void GetDisplayName(CString &out) override;
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
