#include "TaxData_Slip_NR4.h"
#include "FieldTable.h"

TaxData_Slip_NR4::TaxData_Slip_NR4() : CSlipDataBase(24)
{
    registerFields([this](FieldTable &ft) {
        TAXDATA_SLIP_NR4_FIELDS(FT_REGISTER_FIELD, FT_REGISTER_SECTION)
    });
    setNameField(&payerName);
    amtA = 1.0;
}

void TaxData_Slip_NR4::CalculateSlip()
{
    amtBCad = amtB * rate();
    amtCCad = amtC * rate();
    amtDCad = amtD * rate();
    amtECad = amtE * rate();
}

// Guide 5013-G, retirement income summary table (NR4 boxes 16 and 26 by the
// code in box 14 or 24): CPP/QPP benefits on line 11400, pensions on 11500,
// RRSP payments on 12900, lump sums and death benefits on 13000; RRIF (26),
// DPSP (07), income-averaging annuity (14) and PRPP (65) periodic payments on
// 11500 at 65 or older, otherwise 13000; RRSP annuity payments (28) on 11500
// at 65 or older, otherwise 12900. OAS goes on line 11300.
TaxData_Slip_NR4::T1Line TaxData_Slip_NR4::lineForCode(int code, bool age65OrOver)
{
    if (code >= kCodeCppFirst && code <= kCodeCppLast)
        return Line11400;
    switch (code) {
    case kCodeOas: return Line11300;
    case kCodePension: return Line11500;
    case 7:
    case 14:
    case 26:
    case 65: return age65OrOver ? Line11500 : Line13000;
    case 28: return age65OrOver ? Line11500 : Line12900;
    case 29:
    case 30:
    case 32:
    case 33:
    case 43: return Line12900;
    case 27:
    case kCodeOtherLumpSum:
    case 6:
    case 36:
    case 37:
    case 40: return Line13000;
    default: return NotElectable;
    }
}

std::vector<CBaseField *> TaxData_Slip_NR4::earlierLayout(qint32 storedCount)
{
    if (storedCount != kFieldsBeforeIncomeCodes)
        return {};
    incomeCode = kCodeOfEarlierRecords;
    incomeCode2 = kCodeOfEarlierRecords;
    return {&payerName, &currency, &amtA, &amtB, &amtC, &amtD, &amtE, &amtBCad, &amtCCad, &amtDCad, &amtECad};
}
