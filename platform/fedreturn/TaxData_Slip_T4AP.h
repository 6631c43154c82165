/*
 * Holds the boxes of a Canada Pension Plan benefit slip in one macro list that supplies the fields
 * of the class. The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4A(P) slip: Canada Pension Plan benefits.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4AP_FIELDS(FIELD, SECTION) \
    SECTION("Benefits") \
    FIELD(Int, age, "", "Age of the recipient (from the return)", FD_Calculated) \
    FIELD(Amt, box14, "14", "Taxable CPP retirement benefit", FD_None) \
    FIELD(Int, ind1, "14", "Working beneficiary (box 14 indicator)", FD_None) \
    FIELD(Amt, box15, "15", "Survivor benefit", FD_None) \
    FIELD(Amt, box16, "16", "Disability benefit", FD_None) \
    FIELD(Amt, box17, "17", "Child benefit", FD_None) \
    FIELD(Amt, box18, "18", "Death benefit", FD_None) \
    FIELD(Amt, box19, "19", "Post-retirement benefit", FD_None) \
    FIELD(Amt, box20, "20", "Taxable CPP benefits", FD_None) \
    FIELD(Amt, box21, "21", "Number of months of disability benefit", FD_None) \
    FIELD(Amt, box22, "22", "Income tax deducted", FD_None) \
    FIELD(Amt, box23, "23", "Number of months of retirement benefit", FD_None) \
    FIELD(Int, ind2, "", "Indicator 2 (months not counted)", FD_None) \
    FIELD(Amt, amtA, "", "Quebec income tax deducted", FD_None) \
    FIELD(Int, exemptInd, "", "Exempt income", FD_None)

// Boxes 21 and 23 are stored as amounts but count months, so they must stay out of any money
// total.
class TaxData_Slip_T4AP : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4AP();

    // The age field is flagged as calculated because it comes from the return, not from the slip.
    FT_DECLARE(TAXDATA_SLIP_T4AP_FIELDS)
};
