/*
 * Records a retroactive lump-sum payment and derives the amount that qualifies for the special
 * calculation. That amount depends on lumpSum alone.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1198_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, name, "", "Name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    SECTION("Payment") \
    FIELD(Amt, lumpSum, "", "Qualifying retroactive lump-sum payment", FD_None) \
    FIELD(Int, yearsCovered, "", "Years the payment covers", FD_None) \
    FIELD(Amt, result, "", "Amount for the special calculation", FD_Calculated)

// T1198, statement of qualifying retroactive lump-sum payment (type 213).
class TaxData_T1198 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1198();

    // Must run again after lumpSum changes, since result is a stored field and not computed when
    // read.
    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T1198_FIELDS)
};
