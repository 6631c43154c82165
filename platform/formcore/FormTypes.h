/*
 * Gives names to the numbers that index the form, slip and wizard tables, so a caller can write
 * getFormInfo(FORM_T1) instead of passing a bare 1. Forms, slips and wizard records are numbered
 * separately and their ranges overlap: 1 is FORM_T1, SLIP_T4 and WIZ_GENERAL alike, so a number
 * means something only together with its kind. Within one kind no two names share a value. Giving
 * a constant another number makes it select another table record.
 */
#pragma once
// Named form, slip and wizard type numbers. The numbers are fixed by the return
// file and the print engine; the names follow the CRA form or slip.
// FORM_ALL, FORM_MAX, SLIP_MAX and WIZARD_MAX live in TaxEnums.h.
#include "TaxEnums.h"

// ---- Federal forms (made by the federal form library) ----
constexpr ENUMTYPE_FORM FORM_T1 = 1;
constexpr ENUMTYPE_FORM FORM_UNUSED_2 = 2;
// The schedule number in a name is not the type number: FORM_SCH2 is 3, FORM_SCH3 is 4 and
// FORM_SCH5 is 6, though FORM_SCH7 happens to be 7. Use the name and don't work the type out from
// the schedule.
constexpr ENUMTYPE_FORM FORM_SCH2 = 3;
constexpr ENUMTYPE_FORM FORM_SCH3 = 4;
constexpr ENUMTYPE_FORM FORM_UNUSED_5 = 5;
constexpr ENUMTYPE_FORM FORM_SCH5 = 6;
constexpr ENUMTYPE_FORM FORM_SCH7 = 7;
// Types 8 and 150 are separate records, so a test for one of them does not match the other.
constexpr ENUMTYPE_FORM FORM_SCH8_OLD = 8;       // superseded by FORM_SCH8
constexpr ENUMTYPE_FORM FORM_SCH9 = 9;
constexpr ENUMTYPE_FORM FORM_SCH11 = 11;
constexpr ENUMTYPE_FORM FORM_T776 = 12;
constexpr ENUMTYPE_FORM FORM_T778 = 13;
constexpr ENUMTYPE_FORM FORM_T929 = 14;
constexpr ENUMTYPE_FORM FORM_T1163 = 15;
constexpr ENUMTYPE_FORM FORM_T1172 = 17;
constexpr ENUMTYPE_FORM FORM_T1212 = 18;
constexpr ENUMTYPE_FORM FORM_T2038 = 20;
constexpr ENUMTYPE_FORM FORM_T2042 = 21;
constexpr ENUMTYPE_FORM FORM_T2204 = 23;
// The numbers skipped before 28 are not all free: 26 and 27 are FORM_ON_S2 and FORM_ON_S11. A
// range of numbers therefore cannot stand for the federal forms.
constexpr ENUMTYPE_FORM FORM_GST370 = 28;
constexpr ENUMTYPE_FORM FORM_T1206 = 29;
constexpr ENUMTYPE_FORM FORM_T626 = 30;
constexpr ENUMTYPE_FORM FORM_T691 = 31;
constexpr ENUMTYPE_FORM FORM_T936 = 32;
constexpr ENUMTYPE_FORM FORM_T2209 = 35;         // T2209 / T2036
constexpr ENUMTYPE_FORM FORM_T2017 = 37;
// As a form type 13 is FORM_T778, so passing SLIP_T5013 where a form type is wanted selects a
// different record instead of failing the range check.
constexpr ENUMTYPE_FORM FORM_T5013 = 38;         // the T5013 form (financial data), not the slip
constexpr ENUMTYPE_FORM FORM_T1A = 39;
constexpr ENUMTYPE_FORM FORM_T657 = 40;
constexpr ENUMTYPE_FORM FORM_T2222 = 49;
constexpr ENUMTYPE_FORM FORM_T2121 = 51;
constexpr ENUMTYPE_FORM FORM_T1DD = 52;
constexpr ENUMTYPE_FORM FORM_RC71 = 53;
constexpr ENUMTYPE_FORM FORM_T5004 = 55;
constexpr ENUMTYPE_FORM FORM_CPT20 = 57;
constexpr ENUMTYPE_FORM FORM_T777 = 59;
constexpr ENUMTYPE_FORM FORM_T1219 = 89;
constexpr ENUMTYPE_FORM FORM_TL2 = 92;
// The summary has three types, 93, 159 and 165; code meant for every summary has to test all
// three.
constexpr ENUMTYPE_FORM FORM_T1_SUMMARY = 93;
constexpr ENUMTYPE_FORM FORM_T183 = 96;
constexpr ENUMTYPE_FORM FORM_T1153 = 97;
constexpr ENUMTYPE_FORM FORM_T1135 = 101;
constexpr ENUMTYPE_FORM FORM_T1M = 102;
constexpr ENUMTYPE_FORM FORM_T1223 = 103;
constexpr ENUMTYPE_FORM FORM_T746 = 105;
constexpr ENUMTYPE_FORM FORM_T1229 = 107;
constexpr ENUMTYPE_FORM FORM_T1170 = 113;
constexpr ENUMTYPE_FORM FORM_T1ADJ = 116;
constexpr ENUMTYPE_FORM FORM_T1013 = 117;
constexpr ENUMTYPE_FORM FORM_T1032 = 118;
constexpr ENUMTYPE_FORM FORM_SCH6 = 119;
constexpr ENUMTYPE_FORM FORM_T2205 = 124;
constexpr ENUMTYPE_FORM FORM_T2125 = 125;
// Has its own number apart from FORM_T2125 (125), so a comparison with 125 alone leaves it out.
constexpr ENUMTYPE_FORM FORM_T2125_COMMISSION = 131;
constexpr ENUMTYPE_FORM FORM_SCH12_MULTIGEN = 133;
constexpr ENUMTYPE_FORM FORM_RC267 = 136;
constexpr ENUMTYPE_FORM FORM_RC268 = 137;
constexpr ENUMTYPE_FORM FORM_RC269 = 138;
constexpr ENUMTYPE_FORM FORM_SCH13 = 139;
constexpr ENUMTYPE_FORM FORM_RC359 = 145;
constexpr ENUMTYPE_FORM FORM_T2091 = 147;
constexpr ENUMTYPE_FORM FORM_RC381 = 148;
constexpr ENUMTYPE_FORM FORM_RC383 = 149;
constexpr ENUMTYPE_FORM FORM_SCH8 = 150;
constexpr ENUMTYPE_FORM FORM_UNUSED_151 = 151;
constexpr ENUMTYPE_FORM FORM_T2203 = 156;
// Not interchangeable with FORM_SCH12_MULTIGEN (133): each number has its own table record.
constexpr ENUMTYPE_FORM FORM_SCH12_2016 = 157;
constexpr ENUMTYPE_FORM FORM_T1_SUMMARY_AMENDED = 159;
constexpr ENUMTYPE_FORM FORM_T2091_2 = 160;
constexpr ENUMTYPE_FORM FORM_T1159 = 161;
constexpr ENUMTYPE_FORM FORM_T1_SUMMARY_PRIOR = 165;
constexpr ENUMTYPE_FORM FORM_UNUSED_166 = 166;
constexpr ENUMTYPE_FORM FORM_SCH_AB = 167;       // Schedule A/B (non-resident)
constexpr ENUMTYPE_FORM FORM_SCH_C = 168;        // Schedule C (non-resident)
constexpr ENUMTYPE_FORM FORM_T90 = 171;
constexpr ENUMTYPE_FORM FORM_T224 = 173;
constexpr ENUMTYPE_FORM FORM_T225 = 174;
constexpr ENUMTYPE_FORM FORM_T777S = 179;
constexpr ENUMTYPE_FORM FORM_T185 = 181;         // pre-authorised debit
constexpr ENUMTYPE_FORM FORM_RC59 = 184;
constexpr ENUMTYPE_FORM FORM_RC59X = 185;
constexpr ENUMTYPE_FORM FORM_T1044 = 186;
constexpr ENUMTYPE_FORM FORM_T2043 = 193;
constexpr ENUMTYPE_FORM FORM_UNUSED_198 = 198;
constexpr ENUMTYPE_FORM FORM_T2039 = 199;
constexpr ENUMTYPE_FORM FORM_SCH15 = 205;
constexpr ENUMTYPE_FORM FORM_T1248_SCHD = 207;
constexpr ENUMTYPE_FORM FORM_INSTALMENT_CALC = 209;
constexpr ENUMTYPE_FORM FORM_FED_WORKSHEET = 210;
constexpr ENUMTYPE_FORM FORM_T2048 = 212;
// The highest form type. The form table has FORM_MAX + 1 records, 0..213, so a form numbered 214
// would need a larger FORM_MAX and a new record before the accessors could find it.
constexpr ENUMTYPE_FORM FORM_T1198 = 213;

// ---- Forms without a federal class ----
// Self-employment forms of earlier years, dropped from records above 2007.
constexpr ENUMTYPE_FORM FORM_SELFEMP_19 = 19;
// These numbers lie among the federal ones: 22 falls between FORM_T2042 (21) and FORM_T2204 (23).
constexpr ENUMTYPE_FORM FORM_SELFEMP_22 = 22;
constexpr ENUMTYPE_FORM FORM_SELFEMP_33 = 33;
// Retired forms, removed on prior-year import or dropped on reading.
constexpr ENUMTYPE_FORM FORM_RETIRED_34 = 34;
// A retired type is still inside 0..213, so a range check alone does not reject it.
constexpr ENUMTYPE_FORM FORM_RETIRED_58 = 58;
constexpr ENUMTYPE_FORM FORM_RETIRED_100 = 100;
constexpr ENUMTYPE_FORM FORM_RETIRED_114 = 114;
constexpr ENUMTYPE_FORM FORM_RETIRED_115 = 115;
constexpr ENUMTYPE_FORM FORM_RETIRED_120 = 120;
constexpr ENUMTYPE_FORM FORM_RETIRED_134 = 134;
constexpr ENUMTYPE_FORM FORM_RETIRED_141 = 141;
constexpr ENUMTYPE_FORM FORM_T1273 = 109;
constexpr ENUMTYPE_FORM FORM_T1134 = 177;
constexpr ENUMTYPE_FORM FORM_SK_81 = 81;         // a Saskatchewan form

// Provincial Schedule 2 companions (amounts transferred from the spouse).
constexpr ENUMTYPE_FORM FORM_AB_S2 = 47;
// The numbers follow neither the alphabetical order of this list nor an even step: Alberta is 47,
// British Columbia 43 and Ontario 26. They cannot be computed from a jurisdiction code and have to
// be looked up by name. Quebec has no entry here either.
constexpr ENUMTYPE_FORM FORM_BC_S2 = 43;
constexpr ENUMTYPE_FORM FORM_MB_S2 = 90;
constexpr ENUMTYPE_FORM FORM_NB_S2 = 94;
constexpr ENUMTYPE_FORM FORM_NL_S2 = 64;
constexpr ENUMTYPE_FORM FORM_NS_S2 = 72;
constexpr ENUMTYPE_FORM FORM_NT_S2 = 68;
constexpr ENUMTYPE_FORM FORM_NU_S2 = 76;
constexpr ENUMTYPE_FORM FORM_ON_S2 = 26;
constexpr ENUMTYPE_FORM FORM_PE_S2 = 79;
constexpr ENUMTYPE_FORM FORM_SK_S2 = 82;
constexpr ENUMTYPE_FORM FORM_YT_S2 = 110;

// Provincial Schedule 11 companions (tuition amounts). None for Quebec.
constexpr ENUMTYPE_FORM FORM_AB_S11 = 48;
// Each Schedule 11 companion is numbered one above the Schedule 2 companion of the same
// jurisdiction: 43 and 44 for British Columbia, 110 and 111 for Yukon.
constexpr ENUMTYPE_FORM FORM_BC_S11 = 44;
constexpr ENUMTYPE_FORM FORM_MB_S11 = 91;
constexpr ENUMTYPE_FORM FORM_NB_S11 = 95;
constexpr ENUMTYPE_FORM FORM_NL_S11 = 65;
constexpr ENUMTYPE_FORM FORM_NS_S11 = 73;
constexpr ENUMTYPE_FORM FORM_NT_S11 = 69;
constexpr ENUMTYPE_FORM FORM_NU_S11 = 77;
constexpr ENUMTYPE_FORM FORM_ON_S11 = 27;
constexpr ENUMTYPE_FORM FORM_PE_S11 = 80;
constexpr ENUMTYPE_FORM FORM_SK_S11 = 83;
constexpr ENUMTYPE_FORM FORM_YT_S11 = 111;

// ---- Slips ----
constexpr ENUMTYPE_SLIP SLIP_NONE = 0;
// Real slips start at 1. Zero means no slip here, whereas form type 0 stands for all forms.
constexpr ENUMTYPE_SLIP SLIP_T4 = 1;
constexpr ENUMTYPE_SLIP SLIP_T4A = 2;
constexpr ENUMTYPE_SLIP SLIP_T4AP = 3;           // T4A(P)
constexpr ENUMTYPE_SLIP SLIP_T4RSP = 4;
constexpr ENUMTYPE_SLIP SLIP_T4E = 5;
constexpr ENUMTYPE_SLIP SLIP_T4AOAS = 6;         // T4A(OAS)
constexpr ENUMTYPE_SLIP SLIP_T4RIF = 7;
constexpr ENUMTYPE_SLIP SLIP_T5 = 8;
constexpr ENUMTYPE_SLIP SLIP_T3 = 9;
constexpr ENUMTYPE_SLIP SLIP_T5003 = 10;
constexpr ENUMTYPE_SLIP SLIP_T5007 = 11;
// Holds its place in the numbering, so that SLIP_T5013 stays at index 13 of the slip table.
constexpr ENUMTYPE_SLIP SLIP_UNUSED_12 = 12;     // no slip class
constexpr ENUMTYPE_SLIP SLIP_T5013 = 13;
constexpr ENUMTYPE_SLIP SLIP_T4PS = 14;
constexpr ENUMTYPE_SLIP SLIP_T4ARCA = 15;        // T4A-RCA
constexpr ENUMTYPE_SLIP SLIP_T5006 = 16;
constexpr ENUMTYPE_SLIP SLIP_RC62 = 17;
constexpr ENUMTYPE_SLIP SLIP_RC210 = 18;
constexpr ENUMTYPE_SLIP SLIP_T5008 = 19;         // downloaded only, no slip class
constexpr ENUMTYPE_SLIP SLIP_RRSP_RECEIPT = 20;  // downloaded only, no slip class
constexpr ENUMTYPE_SLIP SLIP_MB_SHELTER = 21;    // Manitoba shelter assistance
constexpr ENUMTYPE_SLIP SLIP_PRPP = 22;
constexpr ENUMTYPE_SLIP SLIP_T1204 = 23;
constexpr ENUMTYPE_SLIP SLIP_NR4 = 24;
constexpr ENUMTYPE_SLIP SLIP_T2202 = 25;
// The highest slip type; the slip table runs 0..26, so a further slip needs SLIP_MAX and the table
// extended together.
constexpr ENUMTYPE_SLIP SLIP_T4FHSA = 26;

// ---- Wizard records ----
constexpr ENUMTYPE_TAXWIZARD WIZ_GENERAL = 1;
// Wizard numbers run 1..6 without a gap, and the table has seven records because slot 0 is empty.
// A loop over the wizards should start at 1.
constexpr ENUMTYPE_TAXWIZARD WIZ_LAST_YEAR = 2;
constexpr ENUMTYPE_TAXWIZARD WIZ_DEPENDANT = 3;
constexpr ENUMTYPE_TAXWIZARD WIZ_MEDICAL = 4;
constexpr ENUMTYPE_TAXWIZARD WIZ_RRSP = 5;
constexpr ENUMTYPE_TAXWIZARD WIZ_PROVINCIAL = 6; // the jurisdiction plug-in's wizard object
