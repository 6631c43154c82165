#pragma once
// The jurisdiction's tuition form (its Schedule 11 companion): unused amounts
// carried from earlier years (field 11001), this year's amount, the part the
// tax form claimed and what is left for next year.
#include "CTaxData_Form.h"
#include "FieldTable.h"

struct ProvJurisdiction;

#define CPROVTUITIONFORM_FIELDS(FIELD, SECTION) \
    SECTION("Provincial or territorial tuition amounts") \
    FIELD(Amt, carryForward, "11001", "Unused tuition amounts from previous years", FD_None) \
    FIELD(Amt, currentAmount, "", "Eligible tuition fees of 2024", FD_None) \
    FIELD(Amt, available, "", "Total available", FD_Calculated) \
    FIELD(Amt, claimed, "", "Amount claimed this year", FD_Calculated) \
    FIELD(Amt, remaining, "", "Unused amount carried to next year", FD_Calculated)

class CProvTuitionForm : public CTaxData_Form
{
    Q_OBJECT
public:
    CProvTuitionForm(const ProvJurisdiction &j);

    void Calculate() override; // available and remaining from the entries and the claim
    void setClaimed(double v);
    void GetDisplayName(CString &out) override;

    FT_DECLARE(CPROVTUITIONFORM_FIELDS)

private:
    const ProvJurisdiction &m_j;
};
