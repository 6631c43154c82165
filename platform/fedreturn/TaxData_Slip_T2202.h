/*
 * Describes a tuition slip as one field list that both declares the members and, in the
 * constructor, registers them. The five session boxes are repeated under the prefixes s1 to s4, so
 * a box number such as 21 occurs four times and does not identify a field by itself. Code that
 * walks the sessions goes through the getters, which take an index from 0.
 */
#pragma once
#include "CSlipDataBase.h"

// T2202 slip: tuition and enrolment certificate, four sessions.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T2202_FIELDS(FIELD, SECTION) \
    SECTION("School") \
    FIELD(Str, box10, "10", "Name and address of the educational institution", FD_None) \
    FIELD(Str, box11, "11", "Name of the program or course", FD_None) \
    FIELD(Str, box12, "12", "Student number", FD_None) \
    FIELD(Str, box13, "13", "Student's name", FD_None) \
    FIELD(Str, box14, "14", "Student's address", FD_None) \
    FIELD(Str, box15, "15", "Institution account number", FD_None) \
    SECTION("Session 1") \
    FIELD(Str, s1box19, "19", "Session 1 from (YYYY/MM)", FD_None) \
    FIELD(Str, s1box20, "20", "Session 1 to (YYYY/MM)", FD_None) \
    FIELD(Amt, s1box21, "21", "Session 1: number of part-time months", FD_None) \
    FIELD(Amt, s1box22, "22", "Session 1: number of full-time months", FD_None) \
    FIELD(Amt, s1box23, "23", "Session 1: eligible tuition fees", FD_None) \
    SECTION("Session 2") \
    FIELD(Str, s2box19, "19", "Session 2 from (YYYY/MM)", FD_None) \
    FIELD(Str, s2box20, "20", "Session 2 to (YYYY/MM)", FD_None) \
    FIELD(Amt, s2box21, "21", "Session 2: number of part-time months", FD_None) \
    FIELD(Amt, s2box22, "22", "Session 2: number of full-time months", FD_None) \
    FIELD(Amt, s2box23, "23", "Session 2: eligible tuition fees", FD_None) \
    SECTION("Session 3") \
    FIELD(Str, s3box19, "19", "Session 3 from (YYYY/MM)", FD_None) \
    FIELD(Str, s3box20, "20", "Session 3 to (YYYY/MM)", FD_None) \
    FIELD(Amt, s3box21, "21", "Session 3: number of part-time months", FD_None) \
    FIELD(Amt, s3box22, "22", "Session 3: number of full-time months", FD_None) \
    FIELD(Amt, s3box23, "23", "Session 3: eligible tuition fees", FD_None) \
    SECTION("Session 4") \
    FIELD(Str, s4box19, "19", "Session 4 from (YYYY/MM)", FD_None) \
    FIELD(Str, s4box20, "20", "Session 4 to (YYYY/MM)", FD_None) \
    FIELD(Amt, s4box21, "21", "Session 4: number of part-time months", FD_None) \
    FIELD(Amt, s4box22, "22", "Session 4: number of full-time months", FD_None) \
    FIELD(Amt, s4box23, "23", "Session 4: eligible tuition fees", FD_None)

class TaxData_Slip_T2202 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T2202();

    // Must agree with the s1 to s4 groups of the field list, the cases of sessionField and the
    // four-element arrays in FillTestValues; raising it alone would make that loop run past the
    // arrays.
    static constexpr int kSessions = 4;
    // Session k (0 to 3): part-time months (amount A), full-time months
    // (amount B) and eligible fees (amount C).
    double sessionPartTimeMonths(int k) const;
    // Like the other two getters, returns 0.0 for an index outside the range, so a caller cannot
    // tell that from an empty box.
    double sessionFullTimeMonths(int k) const;
    double sessionFees(int k) const;
    // Uses only the first line of box10, trimmed, which keeps the address out of the name.
    void GetDisplayName(CString &out) override;
    void FillTestValues() override;

    FT_DECLARE(TAXDATA_SLIP_T2202_FIELDS)
};
