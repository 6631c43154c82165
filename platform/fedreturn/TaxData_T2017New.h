/*
 * Declares the reserve form, whose fields come from one macro list that is expanded twice: here as
 * members and in the constructor as table registrations. Calculate hands over to Calculate01,
 * which fills the two calculated fields from the entered reserves.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

#define TAXDATA_T2017NEW_FIELDS(FIELD, SECTION) \
    SECTION("Reserves") \
    FIELD(Amt, priorReserveOther, "66843", "Reserve of 2023 on other property", FD_None) \
    FIELD(Amt, currentReserveOther, "66844", "Reserve for 2024 on other property", FD_None) \
    FIELD(Amt, priorReserveSmallBusiness, "66850", "Reserve of 2023 on small business shares and farm or fishing property", FD_None) \
    FIELD(Amt, currentReserveSmallBusiness, "66883", "Reserve for 2024 on small business shares and farm or fishing property", FD_None) \
    FIELD(Amt, giftReserve, "66905", "Reserve on gifts of non-qualifying securities", FD_None) \
    SECTION("To Schedule 3") \
    FIELD(Amt, amountOther, "", "Net reserve on other property", FD_Calculated) \
    FIELD(Amt, amountSmallBusiness, "", "Net reserve on qualifying property", FD_Calculated)

// T2017, summary of reserves on dispositions of capital property (type 37).
class TaxData_T2017New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2017New();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    // Expands the same list that the constructor registers, so a field added to the list gets both
    // its member and its table entry.
    FT_DECLARE(TAXDATA_T2017NEW_FIELDS)
};
