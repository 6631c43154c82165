/*
 * Holds the boxes of a pension and other income slip in one macro list, from which the class takes
 * its fields. The list has three groups: the payer, the numbered boxes, and other information made
 * up of lettered amounts and indicators. The class adds no calculation of its own, and no entry is
 * flagged as calculated, so the fields here are input for code that reads the slip. That reader
 * has to combine a box with its indicator, because the slip itself does not apply one to the
 * other.
 */
#pragma once
#include "CSlipDataBase.h"

// T4A slip: pension, retirement, annuity and other income.
// Fields: role, CRA box, label (role access, record and copy follow).
#define TAXDATA_SLIP_T4A_FIELDS(FIELD, SECTION) \
    SECTION("Payer") \
    FIELD(Str, payerName, "", "Payer's name", FD_None) \
    SECTION("Boxes") \
    FIELD(Amt, box16, "16", "Pension or superannuation", FD_None) \
    FIELD(Amt, box18, "18", "Lump-sum payments", FD_None) \
    FIELD(Amt, box20, "20", "Self-employed commissions", FD_None) \
    FIELD(Amt, box22, "22", "Income tax deducted", FD_None) \
    FIELD(Amt, box24, "24", "Annuities", FD_None) \
    FIELD(Amt, box28, "28", "Other income", FD_None) \
    FIELD(Amt, box30, "30", "Patronage allocations", FD_None) \
    FIELD(Amt, box32, "32", "Registered pension plan contributions (past service)", FD_None) \
    FIELD(Amt, box34, "34", "Pension adjustment", FD_None) \
    FIELD(Amt, box37, "37", "Tax-free savings account taxable amount", FD_None) \
    FIELD(Amt, box40, "40", "RESP accumulated income payments", FD_None) \
    FIELD(Amt, box42, "42", "RESP educational assistance payments", FD_None) \
    FIELD(Amt, box46, "46", "Charitable donations", FD_None) \
    FIELD(Amt, box48, "48", "Fees for services", FD_None) \
    FIELD(Amt, box104, "104", "Research grants", FD_None) \
    FIELD(Amt, box105, "105", "Scholarships, bursaries, fellowships", FD_None) \
    FIELD(Amt, box106, "106", "Death benefits", FD_None) \
    FIELD(Amt, box107, "107", "Wage loss replacement plan", FD_None) \
    FIELD(Amt, box109, "109", "Periodic payments from an unregistered plan", FD_None) \
    FIELD(Amt, box118, "118", "Medical premium benefits", FD_None) \
    FIELD(Amt, box119, "119", "Group term life insurance premiums", FD_None) \
    FIELD(Amt, box124, "124", "Board and lodging at special work sites", FD_None) \
    FIELD(Amt, box125, "125", "Disability benefits", FD_None) \
    FIELD(Amt, box127, "127", "Veterans benefits", FD_None) \
    FIELD(Amt, box128, "128", "Veterans benefits eligible for pension splitting", FD_None) \
    FIELD(Amt, box131, "131", "Registered disability savings plan", FD_None) \
    FIELD(Amt, box135, "135", "Recipient-paid premiums for private health plans", FD_None) \
    FIELD(Amt, box196, "196", "Tuition assistance for adult basic education", FD_None) \
    FIELD(Amt, box197, "197", "Canada emergency benefit", FD_None) \
    FIELD(Amt, box198, "198", "Canada recovery benefit", FD_None) \
    FIELD(Amt, box199, "199", "Canada recovery caregiving benefit", FD_None) \
    FIELD(Amt, box200, "200", "Canada recovery sickness benefit", FD_None) \
    FIELD(Amt, box201, "201", "Repayment of a COVID-19 benefit", FD_None) \
    FIELD(Amt, box202, "202", "Canada worker lockdown benefit", FD_None) \
    FIELD(Amt, box203, "203", "Provincial emergency benefit", FD_None) \
    FIELD(Amt, box204, "204", "Parent education savings plan payments", FD_None) \
    FIELD(Amt, box210, "210", "Postdoctoral fellowship", FD_None) \
    FIELD(Amt, box211, "211", "Retirement compensation arrangement payments", FD_None) \
    SECTION("Other information") \
    FIELD(Amt, amtA, "", "Other information amount A", FD_None) \
    FIELD(Amt, amtB, "", "Other information amount B", FD_None) \
    FIELD(Amt, amtC, "", "Other information amount C", FD_None) \
    FIELD(Amt, amtD, "", "Other information amount D", FD_None) \
    FIELD(Amt, amtE, "", "Other information amount E", FD_None) \
    FIELD(Amt, amtF, "", "Other information amount F", FD_None) \
    FIELD(Amt, amtG, "", "Other information amount G", FD_None) \
    FIELD(Amt, amtH, "", "Other information amount H", FD_None) \
    FIELD(Amt, amtI, "", "Other information amount I", FD_None) \
    FIELD(Amt, amtJ, "", "Other information amount J", FD_None) \
    FIELD(Amt, amtK, "", "Other information amount K", FD_None) \
    FIELD(Amt, amtL, "", "Other information amount L", FD_None) \
    FIELD(Amt, amtM, "", "Other information amount M", FD_None) \
    FIELD(Amt, amtN, "", "Other information amount N", FD_None) \
    FIELD(Amt, amtO, "", "Other information amount O", FD_None) \
    FIELD(Amt, amtP, "", "Other information amount P", FD_None) \
    FIELD(Amt, amtQ, "", "Other information amount Q", FD_None) \
    FIELD(Amt, amtR, "", "Other information amount R", FD_None) \
    FIELD(Amt, amtS, "", "Other information amount S", FD_None) \
    FIELD(Int, ind1, "", "Pension indicator (counts as income of a person 65 or older)", FD_None) \
    FIELD(Int, ind2, "", "Indicator 2", FD_None) \
    FIELD(Int, ind3, "", "Indicator 3", FD_None) \
    FIELD(Int, ind4, "", "Indicator 4", FD_None) \
    FIELD(Int, ind5, "", "Indicator 5", FD_None) \
    FIELD(Int, ind6, "", "Indicator 6", FD_None) \
    FIELD(Int, ind7, "", "Indicator 7", FD_None) \
    FIELD(Int, ind8, "", "Indicator 8", FD_None) \
    FIELD(Int, ind9, "", "Indicator 9", FD_None) \
    FIELD(Int, exemptInd, "", "Exempt income", FD_None) \
    FIELD(Int, scholarshipInd, "105", "Scholarship kind (0 subject to the exemption, 1 exempt, other fully taxable)", FD_None)

// Two of the integer fields change how amounts are to be read. The scholarshipInd field is a
// three-way code and not a yes/no flag: 0 leaves box 105 subject to the exemption, 1 makes it
// exempt, and any other number makes it fully taxable. A test for nonzero would therefore treat 1
// and 2 alike although they mean opposite things. The ind1 field marks pension income that counts
// as that of a person 65 or older.
class TaxData_Slip_T4A : public CSlipDataBase
{
    Q_OBJECT
public:
    // A new slip leaves scholarshipInd to its field default, as the constructor sets no value of
    // its own beyond registering the fields and the name field.
    TaxData_Slip_T4A();

    // Box numbers in the list have gaps, so code cannot step from one box to the next by
    // arithmetic; for example, box 107 is followed by box 109. Neighbours can also differ in
    // direction: box 201 is a repayment, while boxes 200 and 202 are benefits received. Summing a
    // run of boxes needs a check of each label. The amounts amtA to amtS and the indicators ind2
    // to ind9 have only general labels, so their meaning has to be taken from the code that uses
    // them.
    FT_DECLARE(TAXDATA_SLIP_T4A_FIELDS)
};
