/*
 * Holds up to three changes to a return, each with its line number, old amount, new amount and
 * difference. The same index in the four arrays refers to the same change.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T1ADJ_FIELDS(FIELD, SECTION) \
    SECTION("Taxpayer") \
    FIELD(Str, efileNumber, "", "EFILE number", FD_None) \
    FIELD(Str, taxYear, "", "Tax year", FD_None) \
    FIELD(Str, name, "", "Name (last, first)", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Date, requestDate, "", "Date of the request", FD_None)

// T1-ADJ, T1 adjustment request (type 116).
class CTaxData_T1ADJ : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1ADJ();

    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    FT_DECLARE(CTAXDATA_T1ADJ_FIELDS)
    // Changes
    CStringField changeLine[3];
    // The array size 3 is repeated as a literal in the loops of the source file, so both must
    // change together.
    CFloatField previousAmount[3];
    CFloatField revisedAmount[3];
    CFloatField difference[3];
    CStringField explanation;
};
