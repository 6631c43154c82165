/*
 * Declares the moving expense form: one macro lists its fields, and the class expands that list
 * into members and calculates from them.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// Entries flagged FD_None are typed in; the three flagged FD_Calculated (expenses, deductedAmount
// and carryForwardNext) are overwritten by every Calculate01, so a value typed there would not
// last.
#define TAXDATA_T1MNEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, taxYear, "", "Tax year", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, oldAddress, "", "Old address", FD_None) \
    FIELD(Str, newAddress, "", "New address", FD_None) \
    FIELD(Date, moveDate, "", "Date of the move", FD_None) \
    SECTION("Expenses") \
    FIELD(Amt, transportCosts, "", "Transportation and storage costs", FD_None) \
    FIELD(Amt, travelCosts, "", "Travel expenses", FD_None) \
    FIELD(Amt, temporaryLiving, "", "Temporary living expenses (up to 15 days)", FD_None) \
    FIELD(Amt, sellingCosts, "", "Cost of selling the old residence", FD_None) \
    FIELD(Amt, otherCosts, "", "Other expenses", FD_None) \
    FIELD(Amt, reimbursement, "", "Reimbursements received", FD_None) \
    FIELD(Amt, expenses, "", "Net moving expenses", FD_Calculated) \
    SECTION("Deduction") \
    FIELD(Amt, incomeAtNewLocation, "", "Income earned at the new location", FD_None) \
    FIELD(Amt, carryForward, "", "Moving expenses carried forward from 2023", FD_None) \
    FIELD(Amt, deductedAmount, "21900", "Moving expenses deducted", FD_Calculated) \
    FIELD(Amt, carryForwardNext, "", "Moving expenses to carry forward to 2025", FD_Calculated)

// T1-M, moving expenses deduction (type 102; several per return).
class TaxData_T1MNew : public CTaxData_Form
{
    Q_OBJECT
public:
    // Registers the whole macro list, which is why a new field needs no change in the constructor.
    TaxData_T1MNew();

    // Gives the trimmed new address, which tells the forms apart when a return holds several
    // moves; it is empty until an address is entered.
    void GetDisplayName(CString &out) override;
    // Runs Calculate01 and drops its result.
    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Creates the members that Calculate01 reads and writes by name.
    FT_DECLARE(TAXDATA_T1MNEW_FIELDS)
};
