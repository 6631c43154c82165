#pragma once
#include "CSlipDataBase.h"

// NR4 slip: amounts paid or credited to a non-resident.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_NR4_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    FIELD(Str, currency, "15", "Currency", FD_None) \
    FIELD(Amt, amtA, "", "Exchange rate to Canadian dollars", FD_None) \
    SECTION("Amounts (slip currency)") \
    FIELD(Int, incomeCode, "14", "Income code", FD_None) \
    FIELD(Amt, amtB, "16", "Gross income", FD_None) \
    FIELD(Amt, amtC, "17", "Non-resident tax withheld", FD_None) \
    FIELD(Int, incomeCode2, "24", "Income code (second line)", FD_None) \
    FIELD(Amt, amtD, "26", "Gross income (second income code)", FD_None) \
    FIELD(Amt, amtE, "27", "Non-resident tax withheld (second income code)", FD_None) \
    SECTION("In Canadian dollars") \
    FIELD(Amt, amtBCad, "", "Box 16 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtCCad, "", "Box 17 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtDCad, "", "Box 26 in Canadian dollars", FD_Calculated) \
    FIELD(Amt, amtECad, "", "Box 27 in Canadian dollars", FD_Calculated)

class TaxData_Slip_NR4 : public CSlipDataBase
{
    Q_OBJECT
public:
    // The T1 line an amount of an income code goes to when it is reported on
    // the return (section 217 election); NotElectable: Part XIII tax withheld
    // at source is the final tax on it (interest, dividends, rents, royalties,
    // trust income and every code not listed).
    enum T1Line { NotElectable = 0, Line11300 = 11300, Line11400 = 11400, Line11500 = 11500, Line12900 = 12900,
                  Line13000 = 13000 };
    // The income codes the T1 lines follow (NR4 boxes 14 and 24, as the
    // non-resident guide's retirement income table reports them):
    static constexpr int kCodeOtherLumpSum = 3;     // other lump-sum payments
    static constexpr int kCodeOas = 44;             // Old Age Security pension
    static constexpr int kCodePension = 39;         // superannuation or pension, periodic
    static constexpr int kCodeCppFirst = 46;        // CPP/QPP benefits, 46 to 51
    static constexpr int kCodeCppLast = 51;
    // An NR4 record stored before the slip carried income codes held 11
    // fields; its amounts were reported as other income, so it reads with the
    // "other lump-sum payments" code, which keeps them on line 13000.
    static constexpr int kFieldsBeforeIncomeCodes = 11;
    static constexpr int kCodeOfEarlierRecords = kCodeOtherLumpSum;

    TaxData_Slip_NR4();

    // The rate (amount A) applied to amounts B to E.
    void CalculateSlip() override;
    double rate() const { return amtA; }

    // Where an income code's amount goes on the T1 when it is reported there;
    // the RRIF, DPSP, PRPP and RRSP annuity codes depend on the recipient
    // being 65 or older at the end of the year (or the payment coming from a
    // deceased spouse's plan).
    static T1Line lineForCode(int code, bool age65OrOver);

    FT_DECLARE(TAXDATA_SLIP_NR4_FIELDS)

protected:
    std::vector<CBaseField *> earlierLayout(qint32 storedCount) override;
};
