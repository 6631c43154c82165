/*
 * Holds the boxes of an employment insurance benefit slip in one macro list that supplies the
 * fields of the class. The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4E slip: employment insurance and other benefits.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4E_FIELDS(FIELD, SECTION) \
    SECTION("Benefits") \
    FIELD(Amt, box7, "7", "Repayment rate", FD_None) \
    FIELD(Amt, box14, "14", "Total benefits paid", FD_None) \
    FIELD(Amt, box15, "15", "Regular and other benefits paid", FD_None) \
    FIELD(Amt, box17, "17", "Employment benefits and support measures", FD_None) \
    FIELD(Amt, box18, "18", "Tax-exempt benefits", FD_None) \
    FIELD(Amt, box20, "20", "Taxable tuition assistance", FD_None) \
    FIELD(Amt, box21, "21", "Non-taxable tuition assistance", FD_None) \
    FIELD(Amt, box22, "22", "Income tax deducted", FD_None) \
    FIELD(Amt, box23, "23", "Quebec income tax deducted", FD_None) \
    FIELD(Amt, box30, "30", "Benefit repayment", FD_None) \
    FIELD(Amt, box33, "33", "Repaid benefits", FD_None) \
    FIELD(Amt, box37, "37", "Fishing benefits", FD_None) \
    SECTION("Other information") \
    FIELD(Amt, amtA, "", "Non-resident tax deducted", FD_None) \
    FIELD(Amt, amtB, "", "Benefit repayment already made", FD_None) \
    FIELD(Amt, amtC, "", "Special benefits", FD_None) \
    FIELD(Int, exemptInd, "", "Exempt income (box 18)", FD_None)

// Box 7 is a rate although it is stored like the money boxes, so it must not be added to them. Box
// 30 is a repayment of benefits and box 33 is benefits already repaid, two separate amounts.
class TaxData_Slip_T4E : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4E();

    // The exemptInd field belongs to box 18, according to its label.
    FT_DECLARE(TAXDATA_SLIP_T4E_FIELDS)
};
