/*
 * Holds the fixed tables that describe forms, slips, wizards and jurisdictions, and the functions
 * that read them. In the descriptive tables a record's position is its number, so a lookup is a
 * range check followed by direct indexing. The record functions answer a null pointer for a number
 * they do not accept; the name functions go through them and turn that null into an empty text.
 * The federal list is the exception, being read by position and not by form number. The tables are
 * constant, so calls may come in any order.
 */
#include "FormTables.h"

// Form records 0..213. Numbers without a form of their own carry a "Form N"
// placeholder and no description file, so every lookup in range answers.
const FormInfoRecord Global_Forms_Info[FORM_INFO_COUNT] = {
    {0, "", "All forms", false, "", "ALL", "", ""},
    {1, "T1", "T1 - Income Tax and Benefit Return", true, "T1", "T1", "t1.pdf", "t1.xml"},
    {2, "Unused 2", "Unused form 2", false, "Unused 2", "UNUSED_2", "", ""},
    {3, "Schedule 2", "Schedule 2 - Federal Amounts Transferred from Your Spouse or Common-law Partner", false, "Schedule 2", "SCH2", "sch2.pdf", "sch2.xml"},
    {4, "Schedule 3", "Schedule 3 - Capital Gains (or Losses)", false, "Schedule 3", "SCH3", "sch3.pdf", "sch3.xml"},
    {5, "Unused 5", "Unused form 5", false, "Unused 5", "UNUSED_5", "", ""},
    {6, "Schedule 5", "Schedule 5 - Amounts for Spouse or Common-law Partner and Dependants", true, "Schedule 5", "SCH5", "sch5.pdf", "sch5.xml"},
    {7, "Schedule 7", "Schedule 7 - RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities", false, "Schedule 7", "SCH7", "sch7.pdf", "sch7.xml"},
    {8, "Schedule 8 (old)", "Schedule 8 (before 2014) - CPP Contributions on Self-Employment Earnings", false, "Schedule 8 (old)", "SCH8_OLD", "", ""},
    {9, "Schedule 9", "Schedule 9 - Donations and Gifts", false, "Schedule 9", "SCH9", "sch9.pdf", "sch9.xml"},
    {10, "Form 10", "Form 10", false, "Form 10", "FORM_10", "", ""},
    {11, "Schedule 11", "Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit", false, "Schedule 11", "SCH11", "sch11.pdf", "sch11.xml"},
    {12, "T776", "T776 - Statement of Real Estate Rentals", false, "T776", "T776", "t776.pdf", "t776.xml"},
    {13, "T778", "T778 - Child Care Expenses Deduction", true, "T778", "T778", "t778.pdf", "t778.xml"},
    {14, "T929", "T929 - Disability Supports Deduction", false, "T929", "T929", "t929.pdf", "t929.xml"},
    {15, "T1163", "T1163 - Statement A - AgriStability and AgriInvest Programs Information and Statement of Farming Activities for Individuals", false, "T1163", "T1163", "t1163.pdf", "t1163.xml"},
    {16, "Form 16", "Form 16", false, "Form 16", "FORM_16", "", ""},
    {17, "T1172", "T1172 - Additional Tax on Accumulated Income Payments from RESPs", false, "T1172", "T1172", "t1172.pdf", "t1172.xml"},
    {18, "T1212", "T1212 - Statement of Deferred Security Options Benefits", false, "T1212", "T1212", "t1212.pdf", "t1212.xml"},
    {19, "Form 19", "Self-employment form 19 (before 2008)", false, "Form 19", "SELFEMP_19", "", ""},
    {20, "T2038", "T2038(IND) - Investment Tax Credit (Individuals)", false, "T2038", "T2038", "t2038.pdf", "t2038.xml"},
    {21, "T2042", "T2042 - Statement of Farming Activities", false, "T2042", "T2042", "t2042.pdf", "t2042.xml"},
    {22, "Form 22", "Self-employment form 22 (before 2008)", false, "Form 22", "SELFEMP_22", "", ""},
    {23, "T2204", "T2204 - Employee Overpayment of CPP Contributions and EI Premiums", false, "T2204", "T2204", "t2204.pdf", "t2204.xml"},
    {24, "Form 24", "Form 24", false, "Form 24", "FORM_24", "", ""},
    {25, "Form 25", "Form 25", false, "Form 25", "FORM_25", "", ""},
    {26, "ON(S2)", "ON(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Ontario)", false, "ON(S2)", "ON_S2", "on_s2.pdf", "on_s2.xml"},
    {27, "ON(S11)", "ON(S11) - Provincial Tuition and Education Amounts (Ontario)", false, "ON(S11)", "ON_S11", "on_s11.pdf", "on_s11.xml"},
    {28, "GST370", "GST370 - Employee and Partner GST/HST Rebate Application", false, "GST370", "GST370", "gst370.pdf", "gst370.xml"},
    {29, "T1206", "T1206 - Tax on Split Income", false, "T1206", "T1206", "t1206.pdf", "t1206.xml"},
    {30, "T626", "T626 - Overseas Employment Tax Credit", false, "T626", "T626", "t626.pdf", "t626.xml"},
    {31, "T691", "T691 - Alternative Minimum Tax", false, "T691", "T691", "t691.pdf", "t691.xml"},
    {32, "T936", "T936 - Calculation of Cumulative Net Investment Loss (CNIL)", false, "T936", "T936", "t936.pdf", "t936.xml"},
    {33, "Form 33", "Self-employment form 33 (before 2008)", false, "Form 33", "SELFEMP_33", "", ""},
    {34, "Form 34", "Form 34 (retired)", false, "Form 34", "RETIRED_34", "", ""},
    {35, "T2209", "T2209/T2036 - Federal and Provincial Foreign Tax Credits", false, "T2209", "T2209", "t2209.pdf", "t2209.xml"},
    {36, "Form 36", "Form 36", false, "Form 36", "FORM_36", "", ""},
    {37, "T2017", "T2017 - Summary of Reserves on Dispositions of Capital Property", false, "T2017", "T2017", "t2017.pdf", "t2017.xml"},
    {38, "T5013 Form", "T5013 - Partnership Income (Selected Financial Data)", false, "T5013", "T5013", "t5013.pdf", "t5013.xml"},
    {39, "T1A", "T1A - Request for Loss Carryback", false, "T1A", "T1A", "t1a.pdf", "t1a.xml"},
    {40, "T657", "T657 - Calculation of Capital Gains Deduction", false, "T657", "T657", "t657.pdf", "t657.xml"},
    {41, "Form 41", "Form 41", false, "Form 41", "FORM_41", "", ""},
    {42, "Form 42", "Form 42", false, "Form 42", "FORM_42", "", ""},
    {43, "BC(S2)", "BC(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (British Columbia)", false, "BC(S2)", "BC_S2", "bc_s2.pdf", "bc_s2.xml"},
    {44, "BC(S11)", "BC(S11) - Provincial Tuition and Education Amounts (British Columbia)", false, "BC(S11)", "BC_S11", "bc_s11.pdf", "bc_s11.xml"},
    {45, "Form 45", "Form 45", false, "Form 45", "FORM_45", "", ""},
    {46, "Form 46", "Form 46", false, "Form 46", "FORM_46", "", ""},
    {47, "AB(S2)", "AB(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Alberta)", false, "AB(S2)", "AB_S2", "ab_s2.pdf", "ab_s2.xml"},
    {48, "AB(S11)", "AB(S11) - Provincial Tuition and Education Amounts (Alberta)", false, "AB(S11)", "AB_S11", "ab_s11.pdf", "ab_s11.xml"},
    {49, "T2222", "T2222 - Northern Residents Deductions", false, "T2222", "T2222", "t2222.pdf", "t2222.xml"},
    {50, "Form 50", "Form 50", false, "Form 50", "FORM_50", "", ""},
    {51, "T2121", "T2121 - Statement of Fishing Activities", false, "T2121", "T2121", "t2121.pdf", "t2121.xml"},
    {52, "T1-DD", "T1-DD(1) - Direct Deposit Request - Individuals", false, "T1-DD", "T1DD", "t1dd.pdf", "t1dd.xml"},
    {53, "RC71", "RC71 - Statement of Discounted Income Tax Refund", false, "RC71", "RC71", "rc71.pdf", "rc71.xml"},
    {54, "Form 54", "Form 54", false, "Form 54", "FORM_54", "", ""},
    {55, "T5004", "T5004 - Claim for Tax Shelter Loss or Deduction", false, "T5004", "T5004", "t5004.pdf", "t5004.xml"},
    {56, "Form 56", "Form 56", false, "Form 56", "FORM_56", "", ""},
    {57, "CPT20", "CPT20 - Election to Pay Canada Pension Plan Contributions", false, "CPT20", "CPT20", "cpt20.pdf", "cpt20.xml"},
    {58, "Form 58", "Form 58 (retired)", false, "Form 58", "RETIRED_58", "", ""},
    {59, "T777", "T777 - Statement of Employment Expenses", false, "T777", "T777", "t777.pdf", "t777.xml"},
    {60, "Form 60", "Form 60", false, "Form 60", "FORM_60", "", ""},
    {61, "Form 61", "Form 61", false, "Form 61", "FORM_61", "", ""},
    {62, "Form 62", "Form 62", false, "Form 62", "FORM_62", "", ""},
    {63, "Form 63", "Form 63", false, "Form 63", "FORM_63", "", ""},
    {64, "NL(S2)", "NL(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Newfoundland and Labrador)", false, "NL(S2)", "NL_S2", "nl_s2.pdf", "nl_s2.xml"},
    {65, "NL(S11)", "NL(S11) - Provincial Tuition and Education Amounts (Newfoundland and Labrador)", false, "NL(S11)", "NL_S11", "nl_s11.pdf", "nl_s11.xml"},
    {66, "Form 66", "Form 66", false, "Form 66", "FORM_66", "", ""},
    {67, "Form 67", "Form 67", false, "Form 67", "FORM_67", "", ""},
    {68, "NT(S2)", "NT(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Northwest Territories)", false, "NT(S2)", "NT_S2", "nt_s2.pdf", "nt_s2.xml"},
    {69, "NT(S11)", "NT(S11) - Provincial Tuition and Education Amounts (Northwest Territories)", false, "NT(S11)", "NT_S11", "nt_s11.pdf", "nt_s11.xml"},
    {70, "Form 70", "Form 70", false, "Form 70", "FORM_70", "", ""},
    {71, "Form 71", "Form 71", false, "Form 71", "FORM_71", "", ""},
    {72, "NS(S2)", "NS(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Nova Scotia)", false, "NS(S2)", "NS_S2", "ns_s2.pdf", "ns_s2.xml"},
    {73, "NS(S11)", "NS(S11) - Provincial Tuition and Education Amounts (Nova Scotia)", false, "NS(S11)", "NS_S11", "ns_s11.pdf", "ns_s11.xml"},
    {74, "Form 74", "Form 74", false, "Form 74", "FORM_74", "", ""},
    {75, "Form 75", "Form 75", false, "Form 75", "FORM_75", "", ""},
    {76, "NU(S2)", "NU(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Nunavut)", false, "NU(S2)", "NU_S2", "nu_s2.pdf", "nu_s2.xml"},
    {77, "NU(S11)", "NU(S11) - Provincial Tuition and Education Amounts (Nunavut)", false, "NU(S11)", "NU_S11", "nu_s11.pdf", "nu_s11.xml"},
    {78, "Form 78", "Form 78", false, "Form 78", "FORM_78", "", ""},
    {79, "PE(S2)", "PE(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Prince Edward Island)", false, "PE(S2)", "PE_S2", "pe_s2.pdf", "pe_s2.xml"},
    {80, "PE(S11)", "PE(S11) - Provincial Tuition and Education Amounts (Prince Edward Island)", false, "PE(S11)", "PE_S11", "pe_s11.pdf", "pe_s11.xml"},
    {81, "SK Form 81", "Saskatchewan form 81", false, "SK Form 81", "SK_81", "sk_81.pdf", "sk_81.xml"},
    {82, "SK(S2)", "SK(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Saskatchewan)", false, "SK(S2)", "SK_S2", "sk_s2.pdf", "sk_s2.xml"},
    {83, "SK(S11)", "SK(S11) - Provincial Tuition and Education Amounts (Saskatchewan)", false, "SK(S11)", "SK_S11", "sk_s11.pdf", "sk_s11.xml"},
    {84, "Form 84", "Form 84", false, "Form 84", "FORM_84", "", ""},
    {85, "Form 85", "Form 85", false, "Form 85", "FORM_85", "", ""},
    {86, "Form 86", "Form 86", false, "Form 86", "FORM_86", "", ""},
    {87, "Form 87", "Form 87", false, "Form 87", "FORM_87", "", ""},
    {88, "Form 88", "Form 88", false, "Form 88", "FORM_88", "", ""},
    {89, "T1219", "T1219 - Provincial or Territorial Alternative Minimum Tax", false, "T1219", "T1219", "t1219.pdf", "t1219.xml"},
    {90, "MB(S2)", "MB(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Manitoba)", false, "MB(S2)", "MB_S2", "mb_s2.pdf", "mb_s2.xml"},
    {91, "MB(S11)", "MB(S11) - Provincial Tuition and Education Amounts (Manitoba)", false, "MB(S11)", "MB_S11", "mb_s11.pdf", "mb_s11.xml"},
    {92, "TL2", "TL2 - Claim for Meals and Lodging Expenses", false, "TL2", "TL2", "tl2.pdf", "tl2.xml"},
    {93, "T1 Summary", "T1 Summary - Result of the Return", false, "T1 Summary", "T1_SUMMARY", "t1_summary.pdf", "t1_summary.xml"},
    {94, "NB(S2)", "NB(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (New Brunswick)", false, "NB(S2)", "NB_S2", "nb_s2.pdf", "nb_s2.xml"},
    {95, "NB(S11)", "NB(S11) - Provincial Tuition and Education Amounts (New Brunswick)", false, "NB(S11)", "NB_S11", "nb_s11.pdf", "nb_s11.xml"},
    {96, "T183", "T183 - Information Return for Electronic Filing of an Individual's Return", false, "T183", "T183", "t183.pdf", "t183.xml"},
    {97, "T1153", "T1153 - Preparer and Discounter Identification", false, "T1153", "T1153", "t1153.pdf", "t1153.xml"},
    {98, "Form 98", "Form 98", false, "Form 98", "FORM_98", "", ""},
    {99, "Form 99", "Form 99", false, "Form 99", "FORM_99", "", ""},
    {100, "Form 100", "Form 100 (retired)", false, "Form 100", "RETIRED_100", "", ""},
    {101, "T1135", "T1135 - Foreign Income Verification Statement", false, "T1135", "T1135", "t1135.pdf", "t1135.xml"},
    {102, "T1-M", "T1-M - Moving Expenses Deduction", false, "T1-M", "T1M", "t1m.pdf", "t1m.xml"},
    {103, "T1223", "T1223 - Clergy Residence Deduction", false, "T1223", "T1223", "t1223.pdf", "t1223.xml"},
    {104, "Form 104", "Form 104", false, "Form 104", "FORM_104", "", ""},
    {105, "T746", "T746 - Calculating Your Deduction for Refund of Unused RRSP, PRPP and SPP Contributions", false, "T746", "T746", "t746.pdf", "t746.xml"},
    {106, "Form 106", "Form 106", false, "Form 106", "FORM_106", "", ""},
    {107, "T1229", "T1229 - Statement of Resource Expenses and Depletion Allowance", false, "T1229", "T1229", "t1229.pdf", "t1229.xml"},
    {108, "Form 108", "Form 108", false, "Form 108", "FORM_108", "", ""},
    {109, "T1273", "T1273 - Statement A - Harmonized AgriInvest and AgriStability Programs Information and Statement of Farming Activities for Individuals", false, "T1273", "T1273", "t1273.pdf", "t1273.xml"},
    {110, "YT(S2)", "YT(S2) - Provincial Amounts Transferred from Your Spouse or Common-law Partner (Yukon)", false, "YT(S2)", "YT_S2", "yt_s2.pdf", "yt_s2.xml"},
    {111, "YT(S11)", "YT(S11) - Provincial Tuition and Education Amounts (Yukon)", false, "YT(S11)", "YT_S11", "yt_s11.pdf", "yt_s11.xml"},
    {112, "Form 112", "Form 112", false, "Form 112", "FORM_112", "", ""},
    {113, "T1170", "T1170 - Capital Gains on Gifts of Certain Capital Property", false, "T1170", "T1170", "t1170.pdf", "t1170.xml"},
    {114, "Form 114", "Form 114 (retired)", false, "Form 114", "RETIRED_114", "", ""},
    {115, "Form 115", "Form 115 (retired)", false, "Form 115", "RETIRED_115", "", ""},
    {116, "T1-ADJ", "T1-ADJ - T1 Adjustment Request", false, "T1-ADJ", "T1ADJ", "t1adj.pdf", "t1adj.xml"},
    {117, "T1013", "T1013 - Authorizing or Cancelling a Representative", false, "T1013", "T1013", "t1013.pdf", "t1013.xml"},
    {118, "T1032", "T1032 - Joint Election to Split Pension Income", false, "T1032", "T1032", "t1032.pdf", "t1032.xml"},
    {119, "Schedule 6", "Schedule 6 - Canada Workers Benefit", true, "Schedule 6", "SCH6", "sch6.pdf", "sch6.xml"},
    {120, "Form 120", "Form 120 (retired)", false, "Form 120", "RETIRED_120", "", ""},
    {121, "Form 121", "Form 121", false, "Form 121", "FORM_121", "", ""},
    {122, "Form 122", "Form 122", false, "Form 122", "FORM_122", "", ""},
    {123, "Form 123", "Form 123", false, "Form 123", "FORM_123", "", ""},
    {124, "T2205", "T2205 - Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP to Include in Income", false, "T2205", "T2205", "t2205.pdf", "t2205.xml"},
    {125, "T2125", "T2125 - Statement of Business or Professional Activities", false, "T2125", "T2125", "t2125.pdf", "t2125.xml"},
    {126, "Form 126", "Form 126", false, "Form 126", "FORM_126", "", ""},
    {127, "Form 127", "Form 127", false, "Form 127", "FORM_127", "", ""},
    {128, "Form 128", "Form 128", false, "Form 128", "FORM_128", "", ""},
    {129, "Form 129", "Form 129", false, "Form 129", "FORM_129", "", ""},
    {130, "Form 130", "Form 130", false, "Form 130", "FORM_130", "", ""},
    {131, "T2125 (Commission)", "T2125 - Statement of Business Activities (Commission Income)", false, "T2125", "T2125_COMMISSION", "t2125.pdf", "t2125.xml"},
    {132, "Form 132", "Form 132", false, "Form 132", "FORM_132", "", ""},
    {133, "Schedule 12", "Schedule 12 - Multigenerational Home Renovation Tax Credit", false, "Schedule 12", "SCH12_MULTIGEN", "sch12_multigen.pdf", "sch12_multigen.xml"},
    {134, "Form 134", "Form 134 (retired)", false, "Form 134", "RETIRED_134", "", ""},
    {135, "Form 135", "Form 135", false, "Form 135", "FORM_135", "", ""},
    {136, "RC267", "RC267 - Employee Contributions to a United States Retirement Plan - Temporary Assignments", false, "RC267", "RC267", "rc267.pdf", "rc267.xml"},
    {137, "RC268", "RC268 - Employee Contributions to a United States Retirement Plan - Cross-Border Commuters", false, "RC268", "RC268", "rc268.pdf", "rc268.xml"},
    {138, "RC269", "RC269 - Employee Contributions to a Foreign Pension Plan or Social Security Arrangement", false, "RC269", "RC269", "rc269.pdf", "rc269.xml"},
    {139, "Schedule 13", "Schedule 13 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", false, "Schedule 13", "SCH13", "sch13.pdf", "sch13.xml"},
    {140, "Form 140", "Form 140", false, "Form 140", "FORM_140", "", ""},
    {141, "Form 141", "Form 141 (retired)", false, "Form 141", "RETIRED_141", "", ""},
    {142, "Form 142", "Form 142", false, "Form 142", "FORM_142", "", ""},
    {143, "Form 143", "Form 143", false, "Form 143", "FORM_143", "", ""},
    {144, "Form 144", "Form 144", false, "Form 144", "FORM_144", "", ""},
    {145, "RC359", "RC359 - Tax on Excess Employees Profit-Sharing Plan Amounts", false, "RC359", "RC359", "rc359.pdf", "rc359.xml"},
    {146, "Form 146", "Form 146", false, "Form 146", "FORM_146", "", ""},
    {147, "T2091", "T2091(IND) - Designation of a Property as a Principal Residence by an Individual", false, "T2091", "T2091", "t2091.pdf", "t2091.xml"},
    {148, "RC381", "RC381 - Inter-provincial Calculation for CPP and QPP Contributions and Overpayments", false, "RC381", "RC381", "rc381.pdf", "rc381.xml"},
    {149, "RC383", "RC383 - Tax-Exempt Earned Income and Contributions for Enhanced CPP/QPP", false, "RC383", "RC383", "rc383.pdf", "rc383.xml"},
    {150, "Schedule 8", "Schedule 8 - Canada Pension Plan Contributions and Overpayment", false, "Schedule 8", "SCH8", "sch8.pdf", "sch8.xml"},
    {151, "Unused 151", "Unused form 151", false, "Unused 151", "UNUSED_151", "", ""},
    {152, "Form 152", "Form 152", false, "Form 152", "FORM_152", "", ""},
    {153, "Form 153", "Form 153", false, "Form 153", "FORM_153", "", ""},
    {154, "Form 154", "Form 154", false, "Form 154", "FORM_154", "", ""},
    {155, "Form 155", "Form 155", false, "Form 155", "FORM_155", "", ""},
    {156, "T2203", "T2203 - Provincial and Territorial Taxes - Multiple Jurisdictions", false, "T2203", "T2203", "t2203.pdf", "t2203.xml"},
    {157, "Schedule 12 (2016)", "Schedule 12 (2016) - Home Accessibility Expenses", false, "Schedule 12 (2016)", "SCH12_2016", "sch12_2016.pdf", "sch12_2016.xml"},
    {158, "Form 158", "Form 158", false, "Form 158", "FORM_158", "", ""},
    {159, "T1 Summary (Amended)", "T1 Summary - Copy Kept for the Amended Return", false, "T1 Summary", "T1_SUMMARY_AMENDED", "t1_summary.pdf", "t1_summary.xml"},
    {160, "T2091 (2)", "T2091(IND) - Designation of a Second Property as a Principal Residence", false, "T2091", "T2091_2", "t2091_2.pdf", "t2091_2.xml"},
    {161, "T1159", "T1159 - Income Tax Return for Electing Under Section 216", false, "T1159", "T1159", "t1159.pdf", "t1159.xml"},
    {162, "Form 162", "Form 162", false, "Form 162", "FORM_162", "", ""},
    {163, "Form 163", "Form 163", false, "Form 163", "FORM_163", "", ""},
    {164, "Form 164", "Form 164", false, "Form 164", "FORM_164", "", ""},
    {165, "T1 Summary (Prior Year)", "T1 Summary - Prior Year", false, "T1 Summary", "T1_SUMMARY_PRIOR", "t1_summary.pdf", "t1_summary.xml"},
    {166, "Unused 166", "Unused form 166", false, "Unused 166", "UNUSED_166", "", ""},
    {167, "Schedule A/B", "Schedule A/B - Statement of World Income and Allowable Credits (Non-Residents)", false, "Schedule A/B", "SCH_AB", "sch_ab.pdf", "sch_ab.xml"},
    {168, "Schedule C", "Schedule C - Electing Under Section 217 of the Income Tax Act", false, "Schedule C", "SCH_C", "sch_c.pdf", "sch_c.xml"},
    {169, "Form 169", "Form 169", false, "Form 169", "FORM_169", "", ""},
    {170, "Form 170", "Form 170", false, "Form 170", "FORM_170", "", ""},
    {171, "T90", "T90 - Income Exempt from Tax under the Indian Act", false, "T90", "T90", "t90.pdf", "t90.xml"},
    {172, "Form 172", "Form 172", false, "Form 172", "FORM_172", "", ""},
    {173, "T224", "Form T224", false, "T224", "T224", "t224.pdf", "t224.xml"},
    {174, "T225", "Form T225", false, "T225", "T225", "t225.pdf", "t225.xml"},
    {175, "Form 175", "Form 175", false, "Form 175", "FORM_175", "", ""},
    {176, "Form 176", "Form 176", false, "Form 176", "FORM_176", "", ""},
    {177, "T1134", "T1134 - Information Return Relating to Controlled and Not-Controlled Foreign Affiliates", false, "T1134", "T1134", "t1134.pdf", "t1134.xml"},
    {178, "Form 178", "Form 178", false, "Form 178", "FORM_178", "", ""},
    {179, "T777S", "T777S - Statement of Employment Expenses for Working at Home", false, "T777S", "T777S", "t777s.pdf", "t777s.xml"},
    {180, "Form 180", "Form 180", false, "Form 180", "FORM_180", "", ""},
    {181, "T185", "T185 - Pre-Authorized Debit Agreement", false, "T185", "T185", "t185.pdf", "t185.xml"},
    {182, "Form 182", "Form 182", false, "Form 182", "FORM_182", "", ""},
    {183, "Form 183", "Form 183", false, "Form 183", "FORM_183", "", ""},
    {184, "RC59", "RC59 - Business Consent for Offline Access", false, "RC59", "RC59", "rc59.pdf", "rc59.xml"},
    {185, "RC59X", "RC59X - Cancel Business Consent or Delegated Authority", false, "RC59X", "RC59X", "rc59x.pdf", "rc59x.xml"},
    {186, "T1044", "Form T1044", false, "T1044", "T1044", "t1044.pdf", "t1044.xml"},
    {187, "Form 187", "Form 187", false, "Form 187", "FORM_187", "", ""},
    {188, "Form 188", "Form 188", false, "Form 188", "FORM_188", "", ""},
    {189, "Form 189", "Form 189", false, "Form 189", "FORM_189", "", ""},
    {190, "Form 190", "Form 190", false, "Form 190", "FORM_190", "", ""},
    {191, "Form 191", "Form 191", false, "Form 191", "FORM_191", "", ""},
    {192, "Form 192", "Form 192", false, "Form 192", "FORM_192", "", ""},
    {193, "T2043", "T2043 - Return of Fuel Charge Proceeds to Farmers Tax Credit", false, "T2043", "T2043", "t2043.pdf", "t2043.xml"},
    {194, "Form 194", "Form 194", false, "Form 194", "FORM_194", "", ""},
    {195, "Form 195", "Form 195", false, "Form 195", "FORM_195", "", ""},
    {196, "Form 196", "Form 196", false, "Form 196", "FORM_196", "", ""},
    {197, "Form 197", "Form 197", false, "Form 197", "FORM_197", "", ""},
    {198, "Unused 198", "Unused form 198", false, "Unused 198", "UNUSED_198", "", ""},
    {199, "T2039", "T2039 - Air Quality Improvement Tax Credit", false, "T2039", "T2039", "t2039.pdf", "t2039.xml"},
    {200, "Form 200", "Form 200", false, "Form 200", "FORM_200", "", ""},
    {201, "Form 201", "Form 201", false, "Form 201", "FORM_201", "", ""},
    {202, "Form 202", "Form 202", false, "Form 202", "FORM_202", "", ""},
    {203, "Form 203", "Form 203", false, "Form 203", "FORM_203", "", ""},
    {204, "Form 204", "Form 204", false, "Form 204", "FORM_204", "", ""},
    {205, "Schedule 15", "Schedule 15 - FHSA Contributions, Transfers and Activities", false, "Schedule 15", "SCH15", "sch15.pdf", "sch15.xml"},
    {206, "Form 206", "Form 206", false, "Form 206", "FORM_206", "", ""},
    {207, "T1248 Schedule D", "T1248 Schedule D - Information About Your Residency Status", false, "T1248 Schedule D", "T1248_SCHD", "t1248_schd.pdf", "t1248_schd.xml"},
    {208, "Form 208", "Form 208", false, "Form 208", "FORM_208", "", ""},
    {209, "Instalment Calculation", "Instalment Calculation", false, "Instalment Calculation", "INSTALMENT_CALC", "instalment_calc.pdf", "instalment_calc.xml"},
    {210, "Federal Worksheet", "Federal Worksheet", false, "Federal Worksheet", "FED_WORKSHEET", "fed_worksheet.pdf", "fed_worksheet.xml"},
    {211, "Form 211", "Form 211", false, "Form 211", "FORM_211", "", ""},
    {212, "T2048", "Form T2048", false, "T2048", "T2048", "t2048.pdf", "t2048.xml"},
    {213, "T1198", "T1198 - Statement of Qualifying Retroactive Lump-Sum Payment", false, "T1198", "T1198", "t1198.pdf", "t1198.xml"},
};

// Slip numbers are a series of their own: 13 is the T5013 here, the T778 among the forms and Yukon
// among the jurisdictions. getSlipInfo indexes by position and does not compare the number held in
// the record, so a row must stand where its number says. Inserting one in the middle would give
// the later slips their neighbours' texts, and the placeholder row 12 is what keeps the T5013 at
// 13. Row 0 is a real record, so asking for slip 0 succeeds.
const SlipInfoRecord Global_Slips_Info[SLIP_INFO_COUNT] = {
    {0, "", "All slips"},
    {1, "T4", "T4 - Statement of Remuneration Paid"},
    {2, "T4A", "T4A - Statement of Pension, Retirement, Annuity, and Other Income"},
    {3, "T4AP", "T4A(P) - Statement of Canada Pension Plan Benefits"},
    {4, "T4RSP", "T4RSP - Statement of RRSP Income"},
    {5, "T4E", "T4E - Statement of Employment Insurance and Other Benefits"},
    {6, "T4AOAS", "T4A(OAS) - Statement of Old Age Security"},
    {7, "T4RIF", "T4RIF - Statement of Income from a Registered Retirement Income Fund"},
    {8, "T5", "T5 - Statement of Investment Income"},
    {9, "T3", "T3 - Statement of Trust Income Allocations and Designations"},
    {10, "T5003", "T5003 - Statement of Tax Shelter Information"},
    {11, "T5007", "T5007 - Statement of Benefits"},
    {12, "SLIP_12", "Slip 12"},
    {13, "T5013", "T5013 - Statement of Partnership Income"},
    {14, "T4PS", "T4PS - Statement of Employee Profit-Sharing Plan Allocations and Payments"},
    {15, "T4ARCA", "T4A-RCA - Statement of Distributions from a Retirement Compensation Arrangement"},
    {16, "T5006", "T5006 - Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares"},
    {17, "RC62", "RC62 - Universal Child Care Benefit Statement"},
    {18, "RC210", "RC210 - Advanced Canada Workers Benefit Statement"},
    {19, "T5008", "T5008 - Statement of Securities Transactions"},
    {20, "RRSP_Receipt", "RRSP Contribution Receipt"},
    {21, "MB_ShelterAssist", "Manitoba Shelter Assistance"},
    {22, "PRPP", "PRPP - Pooled Registered Pension Plan Contributions"},
    {23, "T1204", "T1204 - Government Service Contract Payments"},
    {24, "NR4", "NR4 - Statement of Amounts Paid or Credited to Non-Residents of Canada"},
    {25, "T2202", "T2202 - Tuition and Enrolment Certificate"},
    {26, "T4FHSA", "T4FHSA - First Home Savings Account Statement"},
};

// Record 0 is an empty slot so that the array can be indexed by wizard type.
// The jurisdiction wizard (6) comes from a plug-in and is never forced.
const TaxWizardInfoRecord Global_TaxWizard_Info[WIZARD_INFO_COUNT] = {
    {0, "", false},
    {WIZ_GENERAL, "General", true},
    {WIZ_LAST_YEAR, "Last Year Amounts", true},
    {WIZ_DEPENDANT, "Dependants", true},
    {WIZ_MEDICAL, "Medical Expenses", true},
    {WIZ_RRSP, "RRSP Contributions", true},
    {WIZ_PROVINCIAL, "Provincial Wizard", false},
};

// The plug-in base name becomes "lib<name>.so" in the installation's library
// folder (getOSLibFilename). Quebec has no plug-in, nor have 0 and 14..16.
const ProvInfoRecord Global_Provs_Info[PROV_INFO_COUNT] = {
    {PROV_NONE, "", "", ""},
    {PROV_AB, "Alberta", "AB", "ProvReturnAB"},
    {PROV_BC, "British Columbia", "BC", "ProvReturnBC"},
    {PROV_MB, "Manitoba", "MB", "ProvReturnMB"},
    {PROV_NB, "New Brunswick", "NB", "ProvReturnNB"},
    {PROV_NL, "Newfoundland and Labrador", "NL", "ProvReturnNL"},
    {PROV_NS, "Nova Scotia", "NS", "ProvReturnNS"},
    {PROV_NT, "Northwest Territories", "NT", "ProvReturnNT"},
    {PROV_NU, "Nunavut", "NU", "ProvReturnNU"},
    {PROV_ON, "Ontario", "ON", "ProvReturnON"},
    {PROV_PE, "Prince Edward Island", "PE", "ProvReturnPE"},
    {PROV_QC, "Quebec", "QC", ""},
    {PROV_SK, "Saskatchewan", "SK", "ProvReturnSK"},
    {PROV_YT, "Yukon", "YT", "ProvReturnYT"},
    {PROV_NR, "Non-resident", "NR", ""},
    {PROV_NR_T1159, "Non-resident T1159 (section 216)", "NR216", ""},
    {PROV_NR_217, "Non-resident electing under section 217", "NR217", ""},
};

namespace {
// Each jurisdiction's Schedule 2 and Schedule 11 companions. The tuition
// companion follows the return into a new jurisdiction; the spouse-transfer
// companion is only added where a spouse transfer is claimed.
#define PROV_FORMS(P) const ProvFormItem k##P[] = {{FORM_##P##_S2, 0}, {FORM_##P##_S11, 1}}
// Expands to an array kAB holding {FORM_AB_S2, 0} and {FORM_AB_S11, 1}, in that order. The macro
// pastes the two letters into the array name and into both form names, so a line compiles only
// when both constants exist under that pattern. The arrays must stand before Province_Forms_Info,
// which refers to them by name, and they must last as long as it does, because it keeps pointers
// to them and not copies.
PROV_FORMS(AB);
// The companion forms are not numbered in jurisdiction order: British Columbia has records 43 and
// 44 of the form table, Alberta 47 and 48, Ontario 26 and 27. A form's jurisdiction therefore
// cannot be worked out from its number and has to be searched for, as getFormProv does.
PROV_FORMS(BC);
PROV_FORMS(MB);
PROV_FORMS(NB);
PROV_FORMS(NL);
PROV_FORMS(NS);
PROV_FORMS(NT);
PROV_FORMS(NU);
PROV_FORMS(ON);
PROV_FORMS(PE);
// Quebec comes between PE and SK in code order but gets no array, since the form table has no
// companions for it; its slot below is written by hand. Form SK_81 is not in the Saskatchewan list
// either, so a walk through that list meets records 82 and 83 but not 81.
PROV_FORMS(SK);
PROV_FORMS(YT);
#undef PROV_FORMS
} // namespace

// Pairs a list with its length, which is the size of the whole array divided by the size of one
// item: 2 for each list above. This works only because k##P is a real array here; on a pointer the
// division would not give the number of items. As the length is derived, a form added to the lists
// is counted without another edit.
#define PROV_ENTRY(P) {k##P, int(sizeof k##P / sizeof k##P[0])}
// Indexed by jurisdiction code, so the row order is part of the data: slot 1 must be Alberta and
// slot 13 Yukon, as in Global_Provs_Info. Swapping two rows would still compile and would make
// getFormProv name the wrong jurisdiction. Slots 0 and 11 hold a null list with length 0, so a
// loop bounded by the count passes over them without touching the pointer. The declared size makes
// the compiler refuse surplus rows, but a row left out at the end would be filled with zeros
// without an error.
const ProvFormsRecord Province_Forms_Info[PROV_SLOT_COUNT] = {
    {nullptr, 0},      // 0
    PROV_ENTRY(AB),    // 1
    PROV_ENTRY(BC),    // 2
    PROV_ENTRY(MB),    // 3
    PROV_ENTRY(NB),    // 4
    PROV_ENTRY(NL),    // 5
    PROV_ENTRY(NS),    // 6
    PROV_ENTRY(NT),    // 7
    PROV_ENTRY(NU),    // 8
    PROV_ENTRY(ON),    // 9
    PROV_ENTRY(PE),    // 10
    {nullptr, 0},      // 11 Quebec
    PROV_ENTRY(SK),    // 12
    PROV_ENTRY(YT),    // 13
};
#undef PROV_ENTRY

// Every form the federal libraries make, placeholders and retired forms left out.
const ENUMTYPE_FORM Federal_Forms_Info[] = {
    FORM_T1, FORM_SCH2, FORM_SCH3, FORM_SCH5, FORM_SCH7, FORM_SCH9, FORM_SCH11,
    FORM_T776, FORM_T778, FORM_T929, FORM_T1163, FORM_T1172, FORM_T1212, FORM_T2038,
    FORM_T2042, FORM_T2204, FORM_GST370, FORM_T1206, FORM_T626, FORM_T691, FORM_T936,
    FORM_T2209, FORM_T2017, FORM_T5013, FORM_T1A, FORM_T657, FORM_T2222, FORM_T2121,
    FORM_T1DD, FORM_RC71, FORM_T5004, FORM_CPT20, FORM_T777, FORM_T1219, FORM_TL2,
    FORM_T1_SUMMARY, FORM_T183, FORM_T1153, FORM_T1135, FORM_T1M, FORM_T1223, FORM_T746,
    FORM_T1229, FORM_T1170, FORM_T1ADJ, FORM_T1013, FORM_T1032, FORM_SCH6, FORM_T2205,
    FORM_T2125, FORM_T2125_COMMISSION, FORM_SCH12_MULTIGEN, FORM_RC267, FORM_RC268,
    FORM_RC269, FORM_SCH13, FORM_RC359, FORM_T2091, FORM_RC381, FORM_RC383, FORM_SCH8,
    FORM_T2203, FORM_SCH12_2016, FORM_T1_SUMMARY_AMENDED, FORM_T2091_2, FORM_T1159,
    FORM_T1_SUMMARY_PRIOR, FORM_SCH_AB, FORM_SCH_C, FORM_T90, FORM_T224, FORM_T225,
    FORM_T777S, FORM_T185, FORM_RC59, FORM_RC59X, FORM_T1044, FORM_T2043, FORM_T2039,
    FORM_SCH15, FORM_T1248_SCHD, FORM_INSTALMENT_CALC, FORM_FED_WORKSHEET, FORM_T2048,
    FORM_T1198,
};
// Counted from the initialiser, so it follows the list when a form is added or removed. It comes
// to 85 with the entries above, which makes 0 to 84 the valid positions for getFederalForm. The
// division needs the full array, so it has to stay after the definition.
const int Federal_Forms_Num = int(sizeof Federal_Forms_Info / sizeof Federal_Forms_Info[0]);

// Uses the form's number as the index of its record. Number 13 gives the T778 record, 0 the "All
// forms" record and 10 a placeholder. A result other than null therefore means only that the
// number is in range, not that the form is in use or has files. The pointer leads into the
// constant table: it stays valid for the whole run and must not be freed.
const FormInfoRecord *getFormInfo(int type)
{
    // Both ends are tested before the table is indexed, because type is signed and may be
    // negative. The count itself is already out of range: with the 214 records listed, 213 is the
    // last good number and 214 answers null.
    return type >= 0 && type < FORM_INFO_COUNT ? &Global_Forms_Info[type] : nullptr;
}

// Does for slips what getFormInfo does for forms. Number 1 gives the T4 and 26 the T4FHSA; 27 and
// -1 give null. A form number passed here is not noticed while it is small enough: 12 is the T776
// as a form but the placeholder "Slip 12" as a slip.
const SlipInfoRecord *getSlipInfo(int type)
{
    return type >= 0 && type < SLIP_INFO_COUNT ? &Global_Slips_Info[type] : nullptr;
}

// Unlike the form and slip lookups, this one answers null for 0, although the table has a row
// there. That row only shifts the others, so that type 1 stands at index 1 without a subtraction.
// Types 1 to 6 give a record, the jurisdiction wizard included; the true or false held in the
// record plays no part in the lookup.
const TaxWizardInfoRecord *getTaxWizardInfo(int type)
{
    // The lower bound is 1, not 0. With 0 allowed, a caller that tests for null would take the
    // empty slot for a real wizard.
    return type >= 1 && type < WIZARD_INFO_COUNT ? &Global_TaxWizard_Info[type] : nullptr;
}

// Accepts the non-resident codes as well as the provinces: 9 gives Ontario and 14 the plain
// non-resident record. Code 0 gives a record with empty texts, not null, so a null test does not
// tell whether a jurisdiction was chosen. The plug-in name in the record can be empty, as for
// Quebec, and getOSLibFilename refuses an empty name.
const ProvInfoRecord *getProvInfo(int code)
{
    return code >= 0 && code < PROV_INFO_COUNT ? &Global_Provs_Info[code] : nullptr;
}

// Gives the companion forms of one jurisdiction, with three possible outcomes. A code such as 9
// gives a list of two forms; 0 and Quebec's 11 give a record whose list is null and whose count is
// 0; a code outside the slots, 14 to 16 included, gives a null pointer. A caller has to test the
// pointer first and then loop by the count, since the lists have no end marker.
const ProvFormsRecord *getProvinceFormsInfo(int code)
{
    // The bound is PROV_SLOT_COUNT and not PROV_INFO_COUNT. Global_Provs_Info goes on to code 16
    // while the slots end at 13, so the larger count would let 14 read past the end of this table.
    return code >= 0 && code < PROV_SLOT_COUNT ? &Province_Forms_Info[code] : nullptr;
}

// Takes a position in Federal_Forms_Info, not a form number: position 3 gives FORM_SCH5, while
// form number 3 is Schedule 2. Counting up from 0 walks through the whole list, ends with
// FORM_T1198 at 84 and gets 0 from 85 on. That 0 can mark the end because the list does not
// contain it. It has to be tested before a lookup, though, as getFormInfo would find the "All
// forms" record for it.
ENUMTYPE_FORM getFederalForm(int index)
{
    return index >= 0 && index < Federal_Forms_Num ? Federal_Forms_Info[index] : 0;
}

// Goes through getFormInfo, so the range rule is kept in one place. Number 13 gives "T778" and 214
// an empty text. An unused number such as 10 still gets its placeholder text, so an answer that is
// not empty does not show that the form is in use.
const char *getFormShortName(int type)
{
    const FormInfoRecord *r = getFormInfo(type);
    // The fallback is an empty literal and not a null pointer, because building a std::string from
    // a null char pointer is undefined; callers can use the result without a test. The literal and
    // the table's texts last as long as the program, so the pointer may be kept but must not be
    // freed.
    return r ? r->shortName : "";
}

// The long text often begins with the form's own number, as in "T778 - Child Care Expenses
// Deduction" for 13, so putting the short name in front of it would repeat that. Not every record
// follows the pattern: 209 is just "Instalment Calculation", and 0 gives "All forms", which is not
// empty.
const char *getFormLongName(int type)
{
    const FormInfoRecord *r = getFormInfo(type);
    return r ? r->longName : "";
}

// Number 13 gives "T778", and a number out of range an empty text. The texts of the table are no
// keys: records 125 and 131 both hold "T2125" in one column and share both file names. Going back
// from such a text to a number can therefore hit the wrong form, so code that needs the form later
// should keep the number.
const char *getFormName(int type)
{
    const FormInfoRecord *r = getFormInfo(type);
    return r ? r->formName : "";
}

// Number 8 gives "T5". Slip 0 is in the table with an empty name, so it answers just as a number
// outside the table does; a caller that has to tell the two apart must ask getSlipInfo and test
// for null.
const char *getSlipName(int type)
{
    const SlipInfoRecord *r = getSlipInfo(type);
    return r ? r->name : "";
}

// Number 8 gives "T5 - Statement of Investment Income". Slip 0 has the description "All slips", so
// here, unlike with the name, an empty answer does mean a number out of range. The description
// does not always start with the name: slip 3 is named "T4AP" but described as "T4A(P)", so one
// cannot be cut out of the other.
const char *getSlipDescription(int type)
{
    const SlipInfoRecord *r = getSlipInfo(type);
    return r ? r->description : "";
}

// Type 1 gives "General" and 6 "Provincial Wizard". Type 0 gets its empty text from the null that
// getTaxWizardInfo returns, not from the empty slot. Since types 1 to 6 all have a name, an empty
// answer means that there is no such wizard.
const char *getTaxWizardName(int type)
{
    const TaxWizardInfoRecord *r = getTaxWizardInfo(type);
    return r ? r->name : "";
}

// Code 9 gives "Ontario". The non-resident codes have names too, such as "Non-resident T1159
// (section 216)" for 15, so the text is not always the name of a place.
const char *getProvName(int code)
{
    const ProvInfoRecord *r = getProvInfo(code);
    // Code 0 and an unknown code both end as an empty text: the first from its own record, the
    // second from this fallback.
    return r ? r->name : "";
}

// Code 9 gives "ON", which getProvince turns back into 9. That round trip holds for 1 to 13 only:
// 14 gives "NR", which getProvince does not search for, and 15 and 16 give "NR216" and "NR217",
// which fail its two-character test. The number has to be kept wherever the kind of non-resident
// return matters.
const char *getProvShortCode(int code)
{
    const ProvInfoRecord *r = getProvInfo(code);
    return r ? r->shortCode : "";
}
