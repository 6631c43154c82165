#pragma once
#include "CSlipDataBase.h"

// Manitoba shelter assistance slip.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_MBSHELTERASSIST_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    FIELD(Amt, allowance, "", "Shelter assistance benefit", FD_None)

class TaxData_Slip_MBShelterAssist : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_MBShelterAssist();

    FT_DECLARE(TAXDATA_SLIP_MBSHELTERASSIST_FIELDS)
};
