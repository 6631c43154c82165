/*
 * Declares the principal residence form, one class serving two form types that differ only in the
 * number given to the constructor. Entered amounts and years feed Calculate01, which stores the
 * gain, its exempt part and the remainder in calculated fields. Callers read the remainder through
 * getGain, so a calculation has to come after any change to the entries.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2091_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, propertyAddress, "", "Address of the property", FD_None) \
    FIELD(Int, propertyType, "", "Type of property", FD_Choice(FC_PropertyType)) \
    FIELD(Int, acquiredYear, "", "Year of acquisition", FD_None) \
    FIELD(Int, totalFlag, "", "Gain goes to total B (1) instead of total A (0)", FD_None) \
    SECTION("Calculation") \
    FIELD(Amt, proceeds, "", "Proceeds of disposition", FD_None) \
    FIELD(Amt, adjustedCostBase, "", "Adjusted cost base", FD_None) \
    FIELD(Amt, outlays, "", "Outlays and expenses of the disposition", FD_None) \
    FIELD(Amt, grossGain, "", "Gain before the exemption", FD_Calculated) \
    FIELD(Int, yearsDesignated, "", "Tax years designated after 1971", FD_None) \
    FIELD(Int, yearsOwned, "", "Tax years owned after 1971", FD_None) \
    FIELD(Amt, exemptGain, "", "Exempt part of the gain", FD_Calculated) \
    FIELD(Amt, gainFigure, "", "Capital gain (loss)", FD_Calculated)

// T2091, designation of a property as a principal residence: type 147 and
// the second form, type 160. Several per return.
class TaxData_T2091 : public CTaxData_Form
{
    Q_OBJECT
public:
    // The default builds the first form; pass 160 for the second. Being explicit, it keeps a plain
    // number from turning into a form silently.
    explicit TaxData_T2091(qint16 type = 147);

    void GetDisplayName(CString &out) override;
    void Calculate() override;
    void FillTestValues() override;

    // Computes the gain after the principal-residence exemption; always true.
    bool Calculate01();
    // Returns the stored result without recalculating; a loss comes back negative.
    double getGain() const { return gainFigure; }

    FT_DECLARE(TAXDATA_T2091_FIELDS)
};
