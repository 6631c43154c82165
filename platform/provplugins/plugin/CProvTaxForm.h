#pragma once
// The jurisdiction's tax form (its Schedule 2 companion): the taxable income
// taken from the T1, the simple tax on it and the credits set against it.
#include "CTaxData_Form.h"
#include "FieldTable.h"

struct ProvJurisdiction;

#define CPROVTAXFORM_FIELDS(FIELD, SECTION) \
    SECTION("Provincial or territorial tax") \
    FIELD(Amt, taxableIncome, "26000", "Taxable income", FD_Calculated) \
    FIELD(Amt, ratePct, "", "Tax rate", FD_Calculated | FD_Percent) \
    FIELD(Amt, taxOnIncome, "", "Tax on taxable income", FD_Calculated) \
    SECTION("Non-refundable credits") \
    FIELD(Amt, basicAmount, "", "Basic personal amount", FD_Calculated) \
    FIELD(Amt, spouseTransfer, "", "Amounts transferred from your spouse or common-law partner", FD_None) \
    FIELD(Amt, tuitionClaimed, "", "Tuition amount claimed", FD_Calculated) \
    FIELD(Amt, credits, "", "Non-refundable tax credits", FD_Calculated) \
    SECTION("Result") \
    FIELD(Amt, provincialTax, "42800", "Provincial or territorial tax", FD_Calculated)

class CProvTaxForm : public CTaxData_Form
{
    Q_OBJECT
public:
    CProvTaxForm(const ProvJurisdiction &j);

    // Tax = rate x taxable income less rate x (basic amount + transfers +
    // tuition claimed), never below 0. tuitionAvailable is what the tuition
    // form offers; the result is the part of it that was claimed.
    double CalculateTax(double taxable, double tuitionAvailable);
    void Calculate() override;
    void GetDisplayName(CString &out) override;

    FT_DECLARE(CPROVTAXFORM_FIELDS)

private:
    const ProvJurisdiction &m_j;
};
