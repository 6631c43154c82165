#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCH13_FIELDS(FIELD, SECTION) \
    SECTION("Employment insurance on self-employment") \
    FIELD(Int, ownIndicator, "", "Entered into an agreement with the Canada Employment Insurance Commission", FD_None) \
    FIELD(Amt, insurableEarnings, "", "Insurable earnings from employment (T4 box 24)", FD_None) \
    FIELD(Amt, exemptAmount, "", "EI-exempt amounts", FD_None) \
    FIELD(Amt, selfEmploymentIncome, "", "Net self-employment income", FD_Signed) \
    FIELD(Amt, eiEarnings, "", "Self-employment earnings for EI", FD_None) \
    FIELD(Amt, field54493, "54493", "Self-employed earnings eligible for EI", FD_Calculated) \
    FIELD(Amt, field54494, "54494", "Insurable earnings room", FD_Calculated) \
    FIELD(Amt, premiums, "53550", "EI premiums payable on self-employment", FD_Calculated) \
    FIELD(Amt, creditAmount, "31217", "EI premiums on self-employment (credit)", FD_Calculated)

// Schedule 13, EI on self-employment (type 139).
class TaxData_Sch13 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch13();
    FT_DECLARE(TAXDATA_SCH13_FIELDS)

    // 1.66% of the self-employment earnings within the maximum insurable
    // earnings left after employment, when the person opted in.
    void Calculate() override;
    double getResult() const { return premiums; }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
