/*
 * Holds the fill choices and answers whether a given slip type may be written. The constructor
 * registers each field under its own name, the same name the option page passes to bindField. Fill
 * option 0 overrides the boxes; with another value only the box counts. Kinds without a slip type
 * here, such as tuition or instalments, have their own methods in the header.
 */
#include "DataAFR.h"

DataAFR::DataAFR()
{
    addField(fld_iFillOption, "fld_iFillOption", "", "Fill everything (0) or only the ticked items (1)");
    addField(fld_bT4, "fld_bT4", "", "T4");
    addField(fld_bT4A, "fld_bT4A", "", "T4A");
    addField(fld_bT4AOAS, "fld_bT4AOAS", "", "T4A(OAS)");
    addField(fld_bT4AP, "fld_bT4AP", "", "T4A(P)");
    addField(fld_bT4E, "fld_bT4E", "", "T4E");
    addField(fld_bT4FHSA, "fld_bT4FHSA", "", "T4FHSA");
    addField(fld_bT4RIF, "fld_bT4RIF", "", "T4RIF");
    addField(fld_bT1204, "fld_bT1204", "", "T1204");
    addField(fld_bT3, "fld_bT3", "", "T3");
    addField(fld_bT5, "fld_bT5", "", "T5");
    addField(fld_bPRPP, "fld_bPRPP", "", "PRPP tax slip");
    addField(fld_bRC62, "fld_bRC62", "", "RC62");
    addField(fld_bRC210, "fld_bRC210", "", "RC210");
    addField(fld_bT5007, "fld_bT5007", "", "T5007");
    addField(fld_bT5008, "fld_bT5008", "", "T5008");
    addField(fld_bTuition, "fld_bTuition", "", "Fed./Prov. Tuition Carryover amount");
    addField(fld_bT2202, "fld_bT2202", "", "T2202");
    addField(fld_bMBSB, "fld_bMBSB", "", "Manitoba shelter benefit slip");
    addField(fld_bInstalment, "fld_bInstalment", "", "Tax instalment from CRA records");
    addField(fld_bRRSPLimit, "fld_bRRSPLimit", "", "RRSP Deduction Limit and Unused RRSP from CRA records");
    addField(fld_bT4RSP, "fld_bT4RSP", "", "T4RSP slip");
    addField(fld_bRRSPContribution, "fld_bRRSPContribution", "", "RRSP Contribution Receipt");
    addField(fld_bHBPLLP, "fld_bHBPLLP", "", "HBP/LLP required repayment from CRA records");
}

bool DataAFR::allowApplySlip(ENUMTYPE_SLIP type) const
{
    // With option 0 even a type not listed below is allowed, so this test must come before the
    // switch.
    if (all())
        return true;
    // With option 1 and only fld_bT5 ticked, type 8 gives true, type 9 gives false and type 10
    // falls to the default.
    switch (type) {
    case 1: return fld_bT4;
    case 2: return fld_bT4A;
    case 3: return fld_bT4AP;
    case 4: return fld_bT4RSP;
    case 5: return fld_bT4E;
    case 6: return fld_bT4AOAS;
    case 7: return fld_bT4RIF;
    case 8: return fld_bT5;
    case 9: return fld_bT3;
    case 11: return fld_bT5007;
    case 17: return fld_bRC62;
    case 18: return fld_bRC210;
    case 19: return fld_bT5008;
    case 21: return fld_bMBSB;
    case 22: return fld_bPRPP;
    case 23: return fld_bT1204;
    case 25: return fld_bT2202;
    case 26: return fld_bT4FHSA;
    default: return false;
    }
}
