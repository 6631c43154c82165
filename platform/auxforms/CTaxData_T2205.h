/*
 * Decides how much of the spousal plan income the contributor reports and how much stays with the
 * recipient. The four entered amounts feed Calculate01, which writes the three FD_Calculated ones.
 */
#pragma once
#include "FieldTable.h"
#include "CTaxData_Form.h"

// With contributions of 4,000, withdrawals of 1,000, RRIF payments of 5,000 and a minimum of
// 2,000, the contributor includes 1,000 of the withdrawals and 3,000 of the RRIF, leaving 2,000 of
// the RRIF to this person.
#define CTAXDATA_T2205_FIELDS(FIELD, SECTION) \
    SECTION("Identification") \
    FIELD(Str, taxYear, "", "Tax year", FD_None) \
    FIELD(Str, fullName, "", "Full name", FD_None) \
    FIELD(Str, sin, "", "Social insurance number", FD_None) \
    FIELD(Str, spouseSin, "", "Spouse social insurance number", FD_None) \
    FIELD(Str, contributorFullName, "", "Contributor's full name", FD_None) \
    SECTION("Amounts") \
    FIELD(Amt, spousalAmount, "", "Withdrawals from spousal plans (T4RSP)", FD_None) \
    FIELD(Amt, spousalContributions, "", "Contributions by the spouse in 2022 to 2024", FD_None) \
    FIELD(Amt, rrifAmount, "", "Spousal RRIF payments", FD_None) \
    FIELD(Amt, rrifMinimum, "", "Minimum amount of the RRIF", FD_None) \
    FIELD(Amt, taxableAmount, "", "Amount the contributor includes", FD_Calculated) \
    FIELD(Amt, contributorRrifAmount, "", "RRIF amount the contributor includes", FD_Calculated) \
    FIELD(Amt, ownRrifAmount, "", "RRIF amount this person includes", FD_Calculated)

// T2205, amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income (type 124).
class CTaxData_T2205 : public CTaxData_Form
{
    Q_OBJECT
public:
    CTaxData_T2205();

    void Calculate() override;
    void FillTestValues() override;

    // Computes the form; always true.
    bool Calculate01();

    FT_DECLARE(CTAXDATA_T2205_FIELDS)
};
