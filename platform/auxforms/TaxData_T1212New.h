#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T1212NEW_FIELDS(FIELD, SECTION) \
    SECTION("Deferred benefits") \
    FIELD(Amt, carryForward, "", "Deferred benefit balance at the end of 2023", FD_None) \
    FIELD(Amt, optionAmount, "", "Security options benefit deferred in 2024", FD_None) \
    FIELD(Amt, employmentAmount, "", "Amount added to employment income", FD_None) \
    FIELD(Amt, disposedAmount, "65210", "Deferred benefit included in income in 2024", FD_None) \
    FIELD(Amt, disposedAmountQc, "", "Deferred benefit included for Quebec", FD_None) \
    SECTION("Result") \
    FIELD(Amt, includedAmount, "67910", "Amount to include in income", FD_Calculated) \
    FIELD(Amt, balanceEnd, "", "Deferred benefit balance at the end of 2024", FD_Calculated)

// T1212, statement of deferred security options benefits (type 18).
class TaxData_T1212New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1212New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    double getF67910() const { return includedAmount; }

    FT_DECLARE(TAXDATA_T1212NEW_FIELDS)
};
