#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

#define TAXDATA_SCH11_FIELDS(FIELD, SECTION) \
    SECTION("Tuition from slips") \
    FIELD(Amt, partTimeMonths, "", "Part-time months (T2202)", FD_None) \
    FIELD(Amt, fullTimeMonths, "", "Full-time months (T2202)", FD_None) \
    FIELD(Amt, slipFees, "", "Eligible tuition fees (T2202)", FD_None) \
    FIELD(Int, overrideFees, "", "Fees entered by hand", FD_None) \
    FIELD(Int, overrideMonths, "", "Months entered by hand", FD_None) \
    FIELD(Amt, feesEntered, "32000", "Eligible tuition fees entered", FD_None) \
    FIELD(Amt, carryForward, "", "Unused federal tuition from 2023", FD_None) \
    FIELD(Amt, ctcLimit, "", "Canada training credit limit", FD_None) \
    FIELD(Amt, ctcClaimed, "45350", "Canada training credit claimed", FD_None) \
    FIELD(Amt, transferWanted, "", "Amount you want to transfer", FD_None) \
    FIELD(Amt, field32700, "32700", "Amount transferred to a parent or grandparent", FD_None) \
    SECTION("From the T1") \
    FIELD(Amt, taxFigure, "", "Federal tax on taxable income", FD_None) \
    FIELD(Amt, incomeFigure, "", "Taxable income at the lowest rate", FD_None) \
    FIELD(Int, recalcFlag, "", "Recalculation flag", FD_None) \
    FIELD(Amt, creditsBeforeTuition, "", "Credit amounts before tuition", FD_None) \
    SECTION("Claim") \
    FIELD(Amt, currentYearFees, "", "2024 tuition fees", FD_Calculated) \
    FIELD(Amt, carryForwardClaimed, "", "Unused amount claimed", FD_Calculated) \
    FIELD(Amt, currentClaimed, "", "2024 amount claimed", FD_Calculated) \
    FIELD(Amt, tuitionClaimed, "32300", "Tuition amount claimed", FD_Calculated) \
    FIELD(Amt, transferable, "", "Maximum transferable", FD_Calculated) \
    FIELD(Amt, transferAmount, "", "Amount transferred", FD_Calculated) \
    FIELD(Amt, carryForwardNext, "", "Federal unused amount to carry forward", FD_Calculated)

// Schedule 11, tuition (type 11).
class TaxData_Sch11 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch11();
    FT_DECLARE(TAXDATA_SCH11_FIELDS)

    // The claim is what brings the income figure down to the other credit
    // amounts: unused amounts first, then this year's; up to 5,000 of this
    // year's amount less the part claimed may be transferred.
    void Calculate01();
    double getF59140() const { return carryForwardNext; }
    void Calculate() override { Calculate01(); }
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
