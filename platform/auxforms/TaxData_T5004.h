#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T5004_FIELDS(FIELD, SECTION) \
    SECTION("Tax shelter") \
    FIELD(Str, t1Text, "", "Taxpayer text of the T1", FD_None) \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, shelterId, "", "Tax shelter identification number", FD_None) \
    FIELD(Str, shelterName, "", "Name of the tax shelter", FD_None) \
    FIELD(Amt, claimAmount, "6765", "Loss or deduction claimed", FD_None) \
    FIELD(Amt, supportingAmount, "67650", "Supporting amount", FD_None)

// T5004, claim for tax shelter loss or deduction (type 55).
class TaxData_T5004 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T5004();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T5004_FIELDS)
};
