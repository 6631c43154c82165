/*
 * Holds the boxes of a first home savings account slip in one macro list that supplies the fields
 * of the class. The slip computes nothing itself.
 */
#pragma once
#include "CSlipDataBase.h"

// T4FHSA slip: first home savings account.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4FHSA_FIELDS(FIELD, SECTION) \
    SECTION("Issuer") \
    FIELD(Str, issuerName, "", "Issuer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box18, "18", "Taxable FHSA income", FD_None) \
    FIELD(Amt, box20, "20", "Contributions", FD_None) \
    FIELD(Amt, box22, "22", "Tax-free withdrawals", FD_None) \
    FIELD(Amt, box24, "24", "Income tax deducted", FD_None) \
    FIELD(Amt, box26, "26", "Transfers in", FD_None) \
    FIELD(Int, ind1, "26", "Box 26 transferred from an RRSP", FD_None) \
    FIELD(Amt, box28, "28", "Transfers out", FD_None) \
    FIELD(Amt, box30, "30", "Amounts deemed received on death", FD_None) \
    FIELD(Amt, box32, "32", "Excess FHSA amount transferred", FD_None) \
    FIELD(Amt, box34, "34", "Transfers to an RRSP", FD_None) \
    FIELD(Amt, box36, "36", "Designated amounts", FD_None) \
    FIELD(Amt, box38, "38", "Qualifying withdrawals", FD_None)

// Box 26 and ind1 must be read together, as the flag says whether the transfer came from an RRSP.
// Box 34 is the opposite direction, a transfer to an RRSP.
class TaxData_Slip_T4FHSA : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4FHSA();

    FT_DECLARE(TAXDATA_SLIP_T4FHSA_FIELDS)
};
