#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// Wizard record 5, RRSP contributions: Schedule 7's first value, its three
// contribution amounts and two carry-forward amounts, and the record's own
// total of the contributions.
#define TAXDATA_RRSPCONTRIB_FIELDS(FIELD, SECTION) \
    SECTION("Contributions") \
    FIELD(Amt, firstValue, "", "Contributions from 2 March to 31 December 2024", FD_None) \
    FIELD(Amt, contrib1, "", "Contributions from 1 January to 3 March 2025", FD_None) \
    FIELD(Amt, contrib2, "", "Contributions to a spouse's or common-law partner's RRSP", FD_None) \
    FIELD(Amt, contrib3, "", "Transfers of eligible retiring allowances and other amounts", FD_None) \
    FIELD(Amt, total, "", "Total contributions", FD_Calculated) \
    SECTION("Carried forward") \
    FIELD(Amt, carryForward1, "", "Unused RRSP contributions from previous years", FD_None) \
    FIELD(Amt, carryForward2, "", "RRSP deduction limit for 2024", FD_None)

class TaxData_RRSPContrib : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_RRSPContrib();

    // total = the first value and the three contribution amounts.
    void CalculateSlip() override;
    void FillTestValues() override;

    FT_DECLARE(TAXDATA_RRSPCONTRIB_FIELDS)
};
