#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2038NEW_FIELDS(FIELD, SECTION) \
    SECTION("Credits") \
    FIELD(Amt, t1229Credit1, "", "Exploration credit from T1229", FD_None) \
    FIELD(Amt, t1229Credit2, "", "Second credit from T1229", FD_None) \
    FIELD(Amt, currentCredits, "", "Credits earned in 2024", FD_None) \
    FIELD(Amt, carryForward, "", "Unused credits of earlier years", FD_None) \
    FIELD(Amt, lineC, "", "Total credits available", FD_Calculated) \
    SECTION("Limit") \
    FIELD(Amt, basicFederalTax, "", "Basic federal tax", FD_Hidden) \
    FIELD(Amt, federalSurtaxBase, "", "Further federal tax", FD_Hidden) \
    FIELD(Amt, otherCredits, "", "Credits already claimed", FD_Hidden) \
    FIELD(Amt, minimumTaxFigure, "", "Minimum tax figure", FD_Hidden) \
    FIELD(Amt, lineD, "", "Credit limited to the tax", FD_Calculated) \
    FIELD(Amt, credit, "41200", "Investment tax credit", FD_Calculated) \
    FIELD(Amt, refundable, "45400", "Refundable investment tax credit", FD_Calculated) \
    FIELD(Int, refundableElection, "", "Refundable part is asked for", FD_None)

// T2038(IND), investment tax credit (type 20).
class TaxData_T2038New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2038New();

    void Calculate() override;
    void FillTestValues() override;

    void CalculateToLineC();
    void CalculateToLineD(double basicTax, double furtherTax, double otherCreditsUsed);
    void CalculateToEnd(bool refundable);

    FT_DECLARE(TAXDATA_T2038NEW_FIELDS)
};
