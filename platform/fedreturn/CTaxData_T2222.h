/*
 * Declares the northern residents form from one field list, used for both the members and their
 * registration. Days are kept apart by zone and by basic or additional amount, because
 * intermediate-zone days count at half the rate. Net income limits the residency part and the two
 * travel benefits limit the travel part, so these hidden fields must be filled before Calculate01
 * runs: a net income of 0 makes the residency deduction 0.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define CTAXDATA_T2222_FIELDS(FIELD, SECTION) \
    SECTION("Residency") \
    FIELD(Int, daysZoneA, "", "Days resided in a prescribed northern zone", FD_None) \
    FIELD(Int, daysZoneB, "", "Days resided in a prescribed intermediate zone", FD_None) \
    FIELD(Int, daysAdditionalA, "", "Days of the additional residency amount (northern zone)", FD_None) \
    FIELD(Int, daysAdditionalB, "", "Days of the additional residency amount (intermediate zone)", FD_None) \
    FIELD(Amt, nontaxableBenefit, "", "Non-taxable board and lodging benefits", FD_None) \
    FIELD(Amt, netIncome, "23600", "Net income", FD_Hidden) \
    SECTION("Travel") \
    FIELD(Amt, travelBenefit, "", "Taxable travel benefits (T4 amount D)", FD_Hidden) \
    FIELD(Amt, travelBenefitT4A, "", "Taxable travel benefits (T4A box 124)", FD_Hidden) \
    FIELD(Amt, travelDeduction, "", "Travel deduction claimed", FD_None) \
    SECTION("Deduction") \
    FIELD(Amt, residencyDeduction, "", "Residency deduction", FD_Calculated) \
    FIELD(Amt, result, "25500", "Northern residents deductions", FD_Calculated)

// T2222, northern residents deductions (type 49).
class CTaxData_T2222 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2222();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T2222_FIELDS)
};
