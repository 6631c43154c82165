/*
 * Declares the direct deposit form, made of text fields only, from one list that FT_DECLARE and
 * the constructor's FT_REGISTER both take. The fields t1Text1 to t1Text4 hold address, city,
 * province and postal code, in that order. Turning the account fields into numbers would lose
 * leading zeros.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T1DD_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, t1Text1, "", "Address", FD_None) \
    FIELD(Str, t1Text2, "", "City", FD_None) \
    FIELD(Str, t1Text3, "", "Province", FD_None) \
    FIELD(Str, t1Text4, "", "Postal code", FD_None) \
    SECTION("Account") \
    FIELD(Str, branchNumber, "", "Branch number (5 digits)", FD_None) \
    FIELD(Str, institutionNumber, "", "Institution number (3 digits)", FD_None) \
    FIELD(Str, accountNumber, "", "Account number", FD_None)

// T1-DD(1), direct deposit request (type 52).
class CTaxData_T1DD : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1DD();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T1DD_FIELDS)
};
