#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T777COVID19_FIELDS(FIELD, SECTION) \
    SECTION("Working at home") \
    FIELD(Str, employerName, "", "Employer", FD_None) \
    FIELD(Int, daysAtHome, "", "Days worked from home in 2024", FD_None) \
    FIELD(Amt, homeExpenses, "", "Home office expenses", FD_None) \
    FIELD(Amt, result, "22900", "Employment expenses deductible", FD_Calculated)

// T777S, statement of employment expenses for working at home (type 179).
class TaxData_T777Covid19 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777Covid19();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    bool Calculate01();

    FT_DECLARE(TAXDATA_T777COVID19_FIELDS)
};
