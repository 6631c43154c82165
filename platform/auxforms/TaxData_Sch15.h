/*
 * Works out how much of the FHSA contributions can be deducted this year, what is carried forward
 * and what exceeds the room. Contributions, earlier undeducted amounts, carried-forward room, age
 * and the wanted deduction go in; Calculate01 writes the FD_Calculated fields.
 */
#pragma once
#include "CTaxData_Form.h"
#include "FieldTable.h"

// With contributions of 5,000, 1,000 undeducted from before, no room carried forward and 4,000
// wanted, the room is 8,000, 6,000 is available, 4,000 is deducted and 2,000 is carried forward.
#define TAXDATA_SCH15_FIELDS(FIELD, SECTION) \
    SECTION("FHSA contributions and transfers") \
    FIELD(Amt, box18Contributions, "", "Contributions (T4FHSA box 18)", FD_None) \
    FIELD(Amt, box38Transfers, "", "Transfers from an RRSP (T4FHSA box 38)", FD_None) \
    FIELD(Amt, box32And34, "", "T4FHSA boxes 32 and 34", FD_None) \
    FIELD(Amt, box36, "", "T4FHSA box 36", FD_None) \
    FIELD(Amt, box20, "", "T4FHSA box 20", FD_None) \
    FIELD(Amt, undeductedPrior, "", "Undeducted FHSA contributions from earlier years", FD_None) \
    FIELD(Amt, participationCarryForward, "", "Participation room carried forward from 2023", FD_None) \
    FIELD(Amt, deductionWanted, "", "FHSA deduction you want to claim", FD_None) \
    FIELD(Int, age, "", "Age", FD_None) \
    SECTION("Deduction") \
    FIELD(Amt, participationRoom, "", "FHSA participation room for 2024", FD_Calculated) \
    FIELD(Amt, available, "", "Contributions available to deduct", FD_Calculated) \
    FIELD(Amt, deduction, "20805", "FHSA deduction", FD_Calculated) \
    FIELD(Amt, undeductedNext, "", "Undeducted contributions carried forward", FD_Calculated) \
    FIELD(Amt, box68930, "68930", "Excess FHSA amount", FD_Calculated)

// Schedule 15, FHSA (type 205).
class TaxData_Sch15 : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_Sch15();
    FT_DECLARE(TAXDATA_SCH15_FIELDS)

    // Room: 8,000 plus up to 8,000 carried forward; the deduction is the
    // contributions available within the room (ages 18 to 71).
    double Calculate01();
    void Calculate() override { Calculate01(); }
    // With keep false, leftovers become next year's opening amounts: in that example 2,000
    // undeducted and 3,000 of unused room.
    void AdjustImportedData(bool keep) override;
    void FillTestValues() override;
};
