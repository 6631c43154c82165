/*
 * Declares the GST/HST rebate form from a single field list, which FT_DECLARE here and FT_REGISTER
 * in the constructor both take, so a field is added or renamed in one place. The expense amounts
 * and the eligible allowance are entered with the tax still in them. Calculate01 derives rebate
 * from them and overwrites it on each run.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_GST370_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, taxYear, "", "Tax year", FD_None) \
    FIELD(Str, employerName, "", "Employer or partnership", FD_None) \
    SECTION("Expenses") \
    FIELD(Amt, expensesGst, "", "Expenses on which 5% GST was paid", FD_None) \
    FIELD(Amt, expensesHst13, "", "Expenses on which 13% HST was paid", FD_None) \
    FIELD(Amt, expensesHst15, "", "Expenses on which 15% HST was paid", FD_None) \
    FIELD(Amt, ccaEligible, "", "Capital cost allowance eligible for the rebate", FD_None) \
    FIELD(Amt, rebate, "45700", "Employee and partner GST/HST rebate", FD_Calculated)

// GST370, employee and partner GST/HST rebate application (type 28).
class CTaxData_GST370 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_GST370();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_GST370_FIELDS)
};
