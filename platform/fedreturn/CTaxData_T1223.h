/*
 * Declares the clergy residence form from one field list, used for both the members and their
 * registration. A housing amount that is present decides result alone, and rent and remuneration
 * are then ignored. Without one, rent of 14,000 and remuneration of 18,000 give 9,000: a third is
 * raised to 10,000, but half of the remuneration caps it.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T1223_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, taxYear, "", "Tax year", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    SECTION("Deduction") \
    FIELD(Amt, housingAmount, "", "Housing benefit included in income (T4 box 30)", FD_None) \
    FIELD(Amt, fairRentalValue, "", "Fair rental value or rent and utilities paid", FD_None) \
    FIELD(Amt, remuneration, "", "Remuneration from the office or employment", FD_None) \
    FIELD(Amt, result, "23100", "Clergy residence deduction", FD_Calculated)

// T1223, clergy residence deduction (type 103).
class CTaxData_T1223 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1223();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T1223_FIELDS)
};
