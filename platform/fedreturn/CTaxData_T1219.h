/*
 * Declares the minimum tax form from one field list, used for both the members and their
 * registration. The rate is held in per cent, 35 rather than 0.35, because Calculate01 divides it
 * by 100 when it derives the provincial tax.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T1219_FIELDS(FIELD, SECTION) \
    SECTION("Minimum tax") \
    FIELD(Amt, federalMinimumTax, "", "Federal net minimum tax", FD_Hidden) \
    FIELD(Amt, provincialRate, "", "Provincial minimum tax rate (per cent)", FD_Percent) \
    FIELD(Amt, provincialMinimumTax, "", "Provincial minimum tax", FD_Calculated) \
    FIELD(Amt, provincialCarryOver, "", "Provincial minimum tax carry-over", FD_None)

// T1219, provincial or territorial alternative minimum tax (type 89).
class CTaxData_T1219 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T1219();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T1219_FIELDS)
};
