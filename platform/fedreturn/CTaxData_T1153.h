/*
 * Declares an identification form of text fields and one date, with no field marked as calculated
 * and no Calculate of its own. FT_DECLARE and the constructor's FT_REGISTER take the same field
 * list.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The preparer's name and number carry no prefix, unlike preparerAddress or preparerCity; the
// plain address, city, province and postalCode are the taxpayer's.
#define CTAXDATA_T1153_FIELDS(FIELD, SECTION) \
    SECTION("Taxpayer") \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Date, dateOfBirth, "", "Date of birth", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, city, "", "City", FD_None) \
    FIELD(Str, province, "", "Province or territory", FD_None) \
    FIELD(Str, postalCode, "", "Postal code", FD_None) \
    SECTION("Preparer") \
    FIELD(Str, name, "", "Name of the preparer or discounter", FD_None) \
    FIELD(Str, discounterCode, "", "Discounter code", FD_None) \
    FIELD(Str, preparerAddress, "", "Address", FD_None) \
    FIELD(Str, number, "", "Telephone number", FD_None) \
    FIELD(Str, preparerCity, "", "City", FD_None) \
    FIELD(Str, preparerProvince, "", "Province or territory", FD_None) \
    FIELD(Str, preparerPostalCode, "", "Postal code", FD_None)

// Preparer and discounter identification (type 97).
class CTaxData_T1153 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1153();

    void FillTestValues() override;

    FT_DECLARE(CTAXDATA_T1153_FIELDS)
};
