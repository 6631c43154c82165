#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// The old Schedule 8 is only carried; a prior-year import replaces it.
#define TAXDATA_SCH8_FIELDS(FIELD, SECTION) \
    SECTION("CPP contributions (earlier layout)") \
    FIELD(Amt, pensionableEarnings, "", "Pensionable earnings", FD_None) \
    FIELD(Amt, contributionsDeducted, "", "CPP contributions deducted", FD_None) \
    FIELD(Int, months, "", "Months of contributions", FD_None) \
    FIELD(Amt, selfEmploymentEarnings, "", "Self-employment earnings", FD_None)

// old Schedule 8 (superseded by type 150) (type 8).
class TaxData_Sch8 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch8();
    FT_DECLARE(TAXDATA_SCH8_FIELDS)
    void AdjustImportedData(bool keep) override;
};
