#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Schedule 2's fields (the first int field says whether the calculated spouse
// age amount replaces the one entered).
#define TAXDATA_SCH2_FIELDS(FIELD, SECTION) \
    SECTION("Amounts your spouse can transfer") \
    FIELD(Int, useCalculatedAgeAmount, "", "Use the calculated age amount", FD_None) \
    FIELD(Amt, spouseAgeAmountEntered, "", "Spouse's age amount entered", FD_None) \
    FIELD(Amt, spouseAgeAmount, "", "Spouse's age amount", FD_Calculated) \
    FIELD(Amt, ageAmountFromSpouse, "", "Age amount on the spouse's return", FD_None) \
    FIELD(Amt, infirmChildren, "", "Canada caregiver amount for infirm children", FD_None) \
    FIELD(Amt, pensionAmount, "", "Pension income amount", FD_None) \
    FIELD(Amt, disabilityAmount, "", "Disability amount", FD_None) \
    FIELD(Amt, tuitionTransfer, "36000", "Tuition amount transferred", FD_None) \
    FIELD(Amt, otherAmount1, "", "Further amount 1", FD_None) \
    FIELD(Amt, otherAmount2, "", "Further amount 2", FD_None) \
    FIELD(Amt, field36100, "36100", "Total", FD_Calculated) \
    SECTION("Spouse's income") \
    FIELD(Amt, spouseTaxFigure, "", "Spouse's taxable income at the lowest rate", FD_None) \
    FIELD(Amt, spouseTaxSecond, "", "Tax on the spouse's taxable income", FD_None) \
    FIELD(Amt, spouseNetIncome, "", "Spouse's net income", FD_None) \
    FIELD(Int, spouse65, "", "Spouse 65 or older", FD_None) \
    FIELD(Int, spouse18, "", "Spouse 18 or older", FD_None) \
    FIELD(Int, canClaim, "", "Can claim transfers", FD_None) \
    FIELD(Int, daysInYear, "", "Days in the year", FD_None) \
    FIELD(Int, daysInCanada, "", "Days in Canada", FD_None) \
    FIELD(Amt, spouseOwnUse, "", "Amounts the spouse needs", FD_Calculated) \
    FIELD(Amt, result, "32600", "Amounts transferred from your spouse", FD_Calculated)

// Schedule 2, amounts transferred from the spouse (type 3).
class TaxData_Sch2 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch2();
    FT_DECLARE(TAXDATA_SCH2_FIELDS)

    // Transferable amounts less what the spouse needs to bring their own
    // taxable income (at the lowest rate) down to their basic personal amount.
    double Calculate01();
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
