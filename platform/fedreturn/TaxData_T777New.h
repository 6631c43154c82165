/*
 * Describes a statement of employment expenses that ends in one deductible amount. The expenses
 * and the two income amounts are inputs to Calculate01, which stores the plain total and the
 * deduction as separate fields because the home office limit may make them differ.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// Lodging and parking have no line code of their own, so they reach the financial data only as
// part of the total and the result. Keep the order of the entries, since it is the order in which
// they are registered.
#define TAXDATA_T777NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, employerName, "", "Employer", FD_None) \
    FIELD(Int, employmentKind, "", "Kind of employment", FD_Choice(FC_PayKind)) \
    SECTION("Expenses") \
    FIELD(Amt, accounting, "8862", "Accounting and legal fees", FD_None) \
    FIELD(Amt, advertising, "8521", "Advertising and promotion", FD_None) \
    FIELD(Amt, allowableMeals, "8523", "Allowable part of food and entertainment", FD_None) \
    FIELD(Amt, lodging, "", "Lodging", FD_None) \
    FIELD(Amt, parking, "", "Parking", FD_None) \
    FIELD(Amt, supplies, "8811", "Supplies", FD_None) \
    FIELD(Amt, otherExpenses, "9270", "Other expenses", FD_None) \
    FIELD(Amt, motorVehicle, "9281", "Motor vehicle expenses", FD_None) \
    FIELD(Amt, homeOffice, "9945", "Work-space-in-home expenses", FD_None) \
    FIELD(Amt, totalExpenses, "9368", "Total employment expenses", FD_Calculated) \
    SECTION("Employment income") \
    FIELD(Amt, employmentIncomeTotal, "", "Employment income on the T4 slips", FD_Hidden) \
    FIELD(Amt, commissionIncome, "", "Commission income", FD_None) \
    FIELD(Amt, result, "22900", "Employment expenses deductible", FD_Calculated)

// T777, statement of employment expenses (type 59; several per return).
class TaxData_T777New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T777New();

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;
    // The statement's financial data: every figure with a line code. The
    // number of fields written.
    int WriteNetfileRecords(unsigned char mode, NetfileGenObjParamStru &param) override;

    // Computes the deduction; always true.
    bool Calculate01();
    // Holds the value of the last calculation, so call Calculate01 after changing an expense or
    // income. It is not below zero once calculated.
    double getResult() const { return result; }

    FT_DECLARE(TAXDATA_T777NEW_FIELDS)
};
