/*
 * Declares the inputs and results of the overpayment form. One macro lists the fields, the class
 * expands it to declare them and the constructor to register them, so the two cannot drift apart.
 * Calculate passes straight to calculateOverpayment, which works from the stored fields.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// The calculation takes its earnings from insurableEarnings2, not from the box 24 total in
// insurableEarnings. premiumsDeducted already contains box 55, which is why ppipPremiums is
// subtracted from it again.
#define TAXDATA_T2204_NEW_FIELDS(FIELD, SECTION) \
    SECTION("Employment") \
    FIELD(Int, kind, "", "Province of employment", FD_Choice(FC_QuebecWork)) \
    FIELD(Int, qppFlag, "", "Contributions were made to the QPP", FD_None) \
    FIELD(Int, eiFlag, "", "EI premiums were deducted", FD_None) \
    FIELD(Amt, insurableEarnings, "24", "EI insurable earnings (box 24 total)", FD_None) \
    FIELD(Amt, insurableEarnings2, "", "EI insurable earnings for the overpayment", FD_None) \
    FIELD(Amt, premiumsDeducted, "18", "EI premiums deducted (box 18 + box 55)", FD_None) \
    FIELD(Amt, ppipPremiums, "55", "PPIP premiums deducted (box 55)", FD_None) \
    FIELD(Amt, selfEmploymentIncome, "", "Self-employment income", FD_Hidden) \
    FIELD(Amt, sch13Amount, "", "EI premiums on self-employment (Schedule 13)", FD_Hidden) \
    SECTION("Overpayment") \
    FIELD(Amt, premiumsRequired, "", "EI premiums payable on the insurable earnings", FD_Calculated) \
    FIELD(Amt, eiOverpayment, "45000", "EI overpayment", FD_Calculated) \
    FIELD(Amt, cppOverpayment, "44800", "CPP overpayment", FD_Calculated)

// T2204, employee overpayment of CPP contributions and EI premiums (type 23).
class TaxData_T2204_New : public CTaxData_Form
{
    Q_OBJECT
public:
    TaxData_T2204_New();

    void Calculate() override;
    void FillTestValues() override;

    // EI overpayment against the premiums the insurable earnings call for.
    void calculateOverpayment();

    FT_DECLARE(TAXDATA_T2204_NEW_FIELDS)
};
