/*
 * Turns renovation expenses into a tax credit. Only eligibleExpenses affects the result; the
 * address and completion date are held as information. Calculate01 stores the capped expenses as
 * well as the credit.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCH12_MULTIG_FIELDS(FIELD, SECTION) \
    SECTION("Multigenerational home renovation") \
    FIELD(Str, address, "", "Address of the eligible dwelling", FD_None) \
    FIELD(Date, completionDate, "", "Date the renovation was completed", FD_None) \
    FIELD(Amt, eligibleExpenses, "", "Eligible expenses", FD_None) \
    FIELD(Amt, expensesClaimed, "", "Expenses claimed (at most 50,000)", FD_Calculated) \
    FIELD(Amt, credit, "45355", "Multigenerational home renovation tax credit", FD_Calculated)

// Schedule 12, multigenerational home renovation credit (type 133).
class TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch12_MultigHomeReno();
    FT_DECLARE(TAXDATA_SCH12_MULTIG_FIELDS)

    // 15% of the eligible expenses, up to 50,000 of them.
    double Calculate01();
    // Drops the returned credit, which remains readable in the credit field. Expenses of 60,000
    // are capped at 50,000 and give 7,500.
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
