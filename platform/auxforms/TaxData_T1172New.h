/*
 * Derives the tax on RESP income payments from the amount received, the part transferred and the
 * exemption election. The jurisdiction only decides how the tax is split, as both branches add up
 * to 20 per cent, and it must be set before Calculate.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// A payment of 6,000 with 1,000 transferred leaves 5,000 taxable: 1,000 federal tax outside
// Quebec, or 600 federal and 400 provincial for a Quebec resident.
#define TAXDATA_T1172NEW_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Int, jurisdiction, "", "Jurisdiction", FD_None) \
    FIELD(Str, firstName, "", "First name", FD_None) \
    FIELD(Str, lastName, "", "Last name", FD_None) \
    FIELD(Str, address, "", "Address", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    SECTION("Payments") \
    FIELD(Amt, aipAmount, "68270", "Accumulated income payments (T4A box 40)", FD_None) \
    FIELD(Amt, rrspTransferred, "68280", "Part transferred to an RRSP or RDSP", FD_None) \
    FIELD(Int, aipBothSpouses, "", "Payments also received by the spouse", FD_None) \
    FIELD(Int, exemptElection, "", "Payments exempt from the additional tax", FD_None) \
    SECTION("Tax") \
    FIELD(Amt, taxableAip, "", "Payments subject to the additional tax", FD_Calculated) \
    FIELD(Amt, federalTax, "41800", "Additional tax on accumulated income payments", FD_Calculated) \
    FIELD(Amt, provincialTax, "", "Additional tax for Quebec residents", FD_Calculated)

// T1172, additional tax on accumulated income payments from RESPs (type 17).
class TaxData_T1172New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T1172New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T1172NEW_FIELDS)
};
