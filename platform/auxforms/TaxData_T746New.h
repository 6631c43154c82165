#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T746NEW_FIELDS(FIELD, SECTION) \
    SECTION("Refund") \
    FIELD(Amt, refundReceived, "", "Refund of unused contributions received", FD_None) \
    FIELD(Amt, unusedContributions, "", "Unused contributions of earlier years", FD_None) \
    FIELD(Amt, result, "23200", "Deduction for the refund", FD_Calculated)

// T746, calculating your deduction for refund of unused RRSP, PRPP and SPP contributions (type 105).
class TaxData_T746New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T746New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(TAXDATA_T746NEW_FIELDS)
};
