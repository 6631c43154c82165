/*
 * Works out the largest discount that may be taken from an expected refund and what is left for
 * the client. One field list serves both the members, through FT_DECLARE, and their registration
 * in the constructor, through FT_REGISTER. Calculate reads only refundAmount and discount, and
 * writes the three FD_Calculated fields.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The third argument is the line code, blank where a field has none, and the last holds the flags.
// A new entry must stay inside the chain of backslashes.
#define CTAXDATA_RC71_FIELDS(FIELD, SECTION) \
    SECTION("Client") \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None) \
    SECTION("Discounter") \
    FIELD(Str, discounterCode, "", "Discounter code", FD_None) \
    FIELD(Str, discounterRegNo, "", "Discounter registration number", FD_None) \
    FIELD(Str, preparerName, "", "Name of the discounter", FD_None) \
    FIELD(Str, discounterAddress, "", "Discounter address", FD_None) \
    FIELD(Str, discounterPhone, "", "Discounter telephone", FD_None) \
    SECTION("Refund") \
    FIELD(Amt, refundAmount, "48400", "Expected refund", FD_None) \
    FIELD(Amt, maxDiscount, "", "Maximum discount", FD_Calculated) \
    FIELD(Amt, discount, "", "Discount charged", FD_None) \
    FIELD(Amt, discountAllowed, "", "Discount allowed", FD_Calculated) \
    FIELD(Amt, paidToClient, "", "Amount paid to the client", FD_Calculated) \
    SECTION("Signature") \
    FIELD(Int, esignIndicator, "", "Signed electronically", FD_None) \
    FIELD(Str, esignDateTime, "", "Date and time signed", FD_None) \
    FIELD(Str, esignRequestId, "", "E-signature request identifier", FD_None)

// RC71, statement of discounted income tax refund (type 53).
class CTaxData_RC71 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_RC71();

    void Calculate() override;
    void FillTestValues() override;

    // Always returns true. A refund of 1,300 allows 45 + 50 = 95, so a discount of 120 is cut to
    // 95 and the client gets 1,205.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_RC71_FIELDS)
};
