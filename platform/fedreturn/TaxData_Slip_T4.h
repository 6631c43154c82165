/*
 * Models a statement of employment pay as one macro list of fields, plus a class that derives two
 * of its boxes and answers a few questions about the slip. Most entries are plain input, but boxes
 * 24 and 26 can be either input or result, and ind24 and ind26 record which. CalculateSlip() reads
 * those flags together with the two exemption flags and box 14, so all of them must be set before
 * it runs. The query methods change nothing and read the fields as they stand at the time of the
 * call.
 */
#pragma once
#include "CSlipDataBase.h"

// T4 slip: statement of remuneration paid.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4_FIELDS(FIELD, SECTION) \
    SECTION("Employer") \
    FIELD(Str, employerName, "", "Employer's name", FD_None) \
    FIELD(Int, province, "10", "Province or territory of employment", FD_Choice(FC_Province)) \
    SECTION("Income and deductions") \
    FIELD(Amt, box14, "14", "Employment income", FD_None) \
    FIELD(Amt, box16, "16", "Employee's CPP contributions", FD_None) \
    FIELD(Amt, box16A, "16A", "Employee's second CPP contributions", FD_None) \
    FIELD(Amt, box17, "17", "Employee's QPP contributions", FD_None) \
    FIELD(Amt, box17A, "17A", "Employee's second QPP contributions", FD_None) \
    FIELD(Amt, box18, "18", "Employee's EI premiums", FD_None) \
    FIELD(Amt, box20, "20", "RPP contributions", FD_None) \
    FIELD(Amt, box22, "22", "Income tax deducted", FD_None) \
    FIELD(Amt, box24, "24", "EI insurable earnings", FD_None) \
    FIELD(Int, ind24, "", "Box 24 entered (otherwise taken from box 14)", FD_Choice(FC_Check)) \
    FIELD(Amt, box26, "26", "CPP/QPP pensionable earnings", FD_None) \
    FIELD(Int, ind26, "", "Box 26 entered (otherwise taken from box 14)", FD_Choice(FC_Check)) \
    FIELD(Int, cppExempt, "28", "CPP/QPP exempt", FD_Choice(FC_Check)) \
    FIELD(Int, eiExempt, "28", "EI exempt", FD_Choice(FC_Check)) \
    FIELD(Amt, box30, "30", "Housing, board and lodging", FD_None) \
    FIELD(Amt, box42, "42", "Employment commissions", FD_None) \
    FIELD(Amt, box44, "44", "Union dues", FD_None) \
    FIELD(Amt, box46, "46", "Charitable donations", FD_None) \
    FIELD(Amt, box52, "52", "Pension adjustment", FD_None) \
    FIELD(Amt, box55, "55", "Employee's PPIP premiums", FD_None) \
    FIELD(Amt, box66, "66", "Eligible retiring allowances", FD_None) \
    FIELD(Amt, box67, "67", "Non-eligible retiring allowances", FD_None) \
    FIELD(Amt, box71, "71", "Indian Act exempt employment income", FD_None) \
    FIELD(Amt, box85, "85", "Employee-paid premiums for private health services plans", FD_None) \
    FIELD(Amt, box87, "87", "Emergency services volunteer exempt amount", FD_None) \
    FIELD(Amt, box90, "90", "Security options cash-out election amount", FD_None) \
    FIELD(Amt, box91, "91", "Security options deduction 110(1)(d), shares donated", FD_None) \
    FIELD(Amt, box92, "92", "Security options deduction 110(1)(d.1), shares donated", FD_None) \
    SECTION("Other information") \
    FIELD(Int, exemptKind, "", "Kind of exempt income (0, 1 or 2; none otherwise)", FD_None) \
    FIELD(Amt, amtA, "", "Exempt income of kind 0", FD_None) \
    FIELD(Amt, amtB, "", "Exempt income of kind 1", FD_None) \
    FIELD(Amt, amtC, "", "Exempt income of kind 2", FD_None) \
    FIELD(Int, ind6, "", "Northern benefit kind", FD_Choice(FC_NorthernKind)) \
    FIELD(Amt, amtD, "", "Northern residents benefit", FD_None) \
    FIELD(Amt, amtE, "39", "Security options deduction 110(1)(d)", FD_None) \
    FIELD(Amt, amtF, "41", "Security options deduction 110(1)(d.1)", FD_None) \
    FIELD(Amt, amtG, "40", "Other taxable allowances and benefits", FD_None) \
    FIELD(Amt, amtH, "", "Donations made from security options (part of box 46)", FD_None) \
    FIELD(Amt, amtI, "43", "Canadian Forces and police deduction", FD_None) \
    FIELD(Amt, amtJ, "", "Employee-paid premiums usable as a credit", FD_None) \
    FIELD(Int, ind7, "", "Amount J claimed as a credit", FD_Choice(FC_Check)) \
    FIELD(Amt, amtK, "", "Other exempt income (Form T90)", FD_None) \
    FIELD(Amt, amtX, "", "Quebec income tax deducted", FD_None) \
    FIELD(Int, ind8, "", "Employment income earned while not resident in Canada", FD_Choice(FC_Check)) \
    FIELD(Int, fishingT4, "", "Fishing income slip (T4F)", FD_Choice(FC_Check)) \
    FIELD(Int, placementAgency, "", "Employment through a placement or employment agency", FD_Choice(FC_Check))

// Whoever stores a typed amount in box 24 or box 26 must also set ind24 or ind26, because the next
// calculation replaces an unflagged amount with one based on box 14. Several fields depend on each
// other by meaning: exemptKind uses the numbers 0, 1 and 2 for the amounts amtA, amtB and amtC,
// and amtH is a part of box 46, so adding the two would count the same donation twice. Both
// exemption flags carry box text 28 but act separately, one on CPP/QPP and one on EI.
class TaxData_Slip_T4 : public CSlipDataBase
{
    Q_OBJECT
public:
    TaxData_Slip_T4();

    // Box 24 and box 26 follow box 14 (up to the year's ceilings) unless
    // they were entered; an exempt slip has none.
    void CalculateSlip() override;
    // True when the slip carries employment income exempt under the Indian Act.
    bool containIndianItem() const;
    // Goes by the province of employment in box 10 of the slip, which can differ from the province
    // where the person lives.
    bool isQuebec() const { return int(province) == PROV_QC; }
    // A QPP slip: Quebec employment without CPP contributions in box 16.
    bool isQPPSlip() const { return isQuebec() && !isNonZero(box16); }

    // The letters in the amt names do not follow the box order: amtF is box 41 and amtG is box 40.
    // Look a field up by its label and box text, not by its position in the list.
    FT_DECLARE(TAXDATA_SLIP_T4_FIELDS)
};
