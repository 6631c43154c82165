#pragma once
#include "CSlipDataBase.h"

// T5013 slip: partnership income; box 5 is the recipient's share.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T5013_FIELDS(FIELD, SECTION) \
    SECTION("Partnership") \
    FIELD(Str, payerName, "", "Partnership's name", FD_None) \
    FIELD(Str, partnershipId, "001", "Partnership account number", FD_None) \
    FIELD(Str, taxShelterId, "003", "Tax shelter identification number", FD_None) \
    FIELD(Amt, box5, "5", "Recipient's share of the partnership (%)", FD_Percent) \
    SECTION("Amounts") \
    FIELD(Amt, amtA, "", "Partnership amount A", FD_Signed) \
    FIELD(Amt, amtB, "", "Partnership amount B", FD_Signed) \
    FIELD(Amt, amtC, "", "Partnership amount C", FD_Signed) \
    FIELD(Amt, amtD, "", "Partnership amount D", FD_Signed) \
    FIELD(Amt, amtE, "", "Partnership amount E", FD_Signed) \
    FIELD(Amt, amtF, "", "Partnership amount F", FD_Signed) \
    FIELD(Amt, amtG, "", "Partnership amount G", FD_Signed) \
    FIELD(Amt, amtH, "", "Partnership amount H", FD_Signed) \
    FIELD(Amt, amtI, "", "Partnership amount I", FD_Signed) \
    FIELD(Amt, amtJ, "", "Partnership amount J", FD_Signed) \
    FIELD(Amt, amtK, "", "Partnership amount K", FD_Signed) \
    FIELD(Amt, amtL, "", "Partnership amount L", FD_Signed) \
    FIELD(Amt, amtM, "", "Partnership amount M", FD_Signed) \
    FIELD(Amt, amtN, "", "Partnership amount N", FD_Signed) \
    FIELD(Amt, amtO, "", "Partnership amount O", FD_Signed) \
    FIELD(Int, ind1, "", "Amount O is eligible dividends", FD_None) \
    FIELD(Amt, amtP, "", "Partnership amount P", FD_Signed) \
    FIELD(Amt, amtQ, "", "Partnership amount Q", FD_Signed) \
    FIELD(Amt, amtR, "", "Partnership amount R", FD_Signed) \
    FIELD(Amt, amtS, "", "Partnership amount S", FD_Signed) \
    FIELD(Amt, amtT, "", "Partnership amount T", FD_Signed) \
    FIELD(Amt, amtU, "", "Partnership amount U", FD_Signed) \
    FIELD(Amt, amtV, "", "Partnership amount V", FD_Signed) \
    FIELD(Amt, amtW, "", "Partnership amount W", FD_Signed) \
    FIELD(Amt, amtX, "", "Partnership amount X", FD_Signed) \
    FIELD(Amt, amtY, "", "Partnership amount Y", FD_Signed)

class TaxData_Slip_T5013 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T5013();

    // An amount of the slip times the recipient's share in box 5.
    double shareOf(double amount) const { return amount * double(box5) / 100.0; }

    FT_DECLARE(TAXDATA_SLIP_T5013_FIELDS)
};
