#pragma once
// The slip totals of one person, filled by
// IndividualTaxData::PrepareSlipsBeforeCalculate and read by the calculation,
// the validation and the slip summary. A plain record: every field starts at
// zero except bT4AllEIExempt (true) and dT5007Prov3MinA (1.0). "Sum" below
// means the sum over the person's slips of that kind.
#include "CString.h"

struct STRUCT_SLIPDATA_CALCULATION
{
    // RC62, RC210
    double dRC62Box10 = 0, dRC62Box12 = 0;
    double dRC210Box10 = 0, dRC210Box11 = 0;

    // T3 (per-person amounts)
    double dT3Box21 = 0;
    bool bT3Box52 = false;
    double dT3Box52Net = 0; // box 52 - 54 - 56 - 58
    bool bT3Box53 = false;
    double dT3Box53Net = 0; // box 53 - 55 - 57 - 59
    double dT3Box21Ind1 = 0;
    double dT3Box22 = 0, dT3Box23 = 0, dT3Box24 = 0, dT3Box24Ind2Clear = 0;
    double dT3Box25 = 0, dT3Box25With34 = 0;
    double dT3Box26Net = 0, dT3Box26Ind4 = 0, dT3Box26Ind5 = 0;
    double dT3Box30 = 0, dT3Box31 = 0, dT3Box32 = 0, dT3Box33 = 0, dT3Box34 = 0, dT3Box35 = 0;
    double dT3Box37 = 0, dT3Box38 = 0, dT3Box39 = 0, dT3Box49 = 0, dT3Box50 = 0, dT3Box51 = 0;

    // T4 counts and box 14
    int iQPPT4Count = 0;
    int iNonQPPT4Count = 0;
    double dT4Box14 = 0;

    // Income exempt from tax on some slip (calls for Form T90).
    bool bExemptIncome = false;

    // T4
    double dT4Box14EIExempt = 0, dT4Box16 = 0, dT4Box14Quebec = 0, dT4Box14Other = 0, dT4Box16A = 0;
    double dT4Box18 = 0, dT4Box20 = 0, dT4Box22 = 0, dT4Box24 = 0;
    bool bT4Kind0 = false;
    double dT4AmtA = 0;
    bool bT4Kind1 = false;
    double dT4AmtB = 0;
    bool bT4Kind2 = false;
    double dT4AmtC = 0;
    double dT4Box30 = 0, dT4AmtDInd6Is0 = 0, dT4AmtDInd6Is1 = 0;
    double dT4AmtE = 0, dT4AmtF = 0, dT4Box42 = 0, dT4AmtG = 0, dT4Box44 = 0, dT4Box46 = 0, dT4AmtH = 0;
    double dT4Box52 = 0;
    double dT4Box55 = 0, dT4Box55EIExempt = 0;
    double dT4Box17 = 0, dT4Box17A = 0;
    double dT4Box26 = 0, dT4Box26QPP = 0, dT4Box26NonQPP = 0;
    bool bT4NonQPPCppExempt = false, bT4QPPCppExempt = false;
    bool bT4AllEIExempt = true;
    double dT4AmtX = 0, dT4QuebecIncomeWithAmtX = 0;
    double dT4Box66 = 0, dT4Box67 = 0, dT4Box71 = 0, dT4AmtI = 0, dT4AmtJ = 0, dT4AmtJInd7 = 0;
    double dT4Box87 = 0, dT4AmtK = 0, dT4Box90 = 0, dT4Box91 = 0, dT4Box92 = 0;
    double dT4RetiringNoEmployment = 0;
    double dT4Box14Ind8 = 0;
    bool bT4Ind8 = false;

    // T5 (per-person amounts)
    double dT5Box10 = 0, dT5Box11 = 0, dT5Box12 = 0, dT5Box13 = 0;
    double dT5AmtA = 0, dT5AmtB = 0, dT5AmtC = 0, dT5AmtD = 0;
    double dT5Box14 = 0, dT5Box15 = 0, dT5Box16 = 0;
    double dT5Box17Ind1 = 0, dT5Box17Other = 0, dT5Box18 = 0;
    double dT5Box19Over65 = 0, dT5Box19Other = 0;
    double dT5Box24 = 0, dT5Box25 = 0, dT5Box26 = 0, dT5Box34 = 0;

    // T4E
    double dT4EBox7 = 0;
    double dT4EBox14Net = 0, dT4EBox14NetWith23 = 0;
    double dT4EBox15 = 0, dT4EBox17 = 0, dT4EBox18 = 0, dT4EBox20 = 0, dT4EBox21 = 0, dT4EBox22 = 0;
    double dT4EBox23 = 0, dT4EAmtA = 0, dT4EBox30NoAmtB = 0, dT4EAmtB = 0, dT4EBox33 = 0, dT4EAmtC = 0;
    double dT4EBox37 = 0, dT4EBox14With22 = 0, dT4EBox18Exempt = 0;

    // T4RSP
    double dT4RSPBox16Ind1 = 0, dT4RSPBox16Other = 0, dT4RSPBox18 = 0, dT4RSPBox20 = 0, dT4RSPBox22 = 0;
    double dT4RSPBox25 = 0, dT4RSPBox26 = 0, dT4RSPBox27 = 0, dT4RSPBox28Pos = 0, dT4RSPBox28Neg = 0;
    double dT4RSPBox30 = 0, dT4RSPBox34 = 0, dT4RSPSpousal = 0;

    // T4A(OAS)
    double dOASBox18 = 0, dOASBox19 = 0, dOASBox20 = 0, dOASBox21 = 0, dOASBox22 = 0, dOASBox23 = 0;

    // T4A(P)
    double dT4APBox14 = 0;
    bool bT4APBox14Ind1 = false;
    double dT4APBox15 = 0, dT4APBox16 = 0, dT4APBox17 = 0, dT4APBox18 = 0, dT4APBox19 = 0;
    double dT4APBox20Net = 0; // box 20 - box 18
    double dT4APBox21Max = 0, dT4APBox21MaxInd2Is0 = 0;
    double dT4APBox22 = 0, dT4APAmtA = 0, dT4APBox20WithAmtA = 0, dT4APBox20Exempt = 0;
    double dT4APBox23Max = 0, dT4APBox23MaxInd2Is0 = 0;
    double dT4APDeathBenefit = 0;

    // T4A
    double dT4ABox16 = 0, dT4ABox18 = 0, dT4ABox20 = 0, dT4ABox22 = 0;
    double dT4ABox24Over65 = 0, dT4ABox24Other = 0, dT4ABox24Ind2 = 0;
    double dT4ABox28Ind4 = 0, dT4ABox28NoInd = 0;
    double dT4AAmtA = 0, dT4AAmtB = 0, dT4ABox104Net = 0, dT4AAmtD = 0, dT4ABox30Ind5Clear = 0;
    double dT4ABox34 = 0, dT4AAmtEInd6Clear = 0, dT4ABox40 = 0, dT4ABox42 = 0, dT4ABox46 = 0;
    double dT4AIncomeWithheld = 0;
    double dT4ABox124Ind7Is0 = 0, dT4ABox124Ind7Is1 = 0, dT4ABox48 = 0;
    double dT4ABox105Taxable = 0, dT4ABox105Exempt = 0, dT4ABox105Ind0 = 0;
    double dT4ATaxableScholarships = 0;
    double dT4ABox106 = 0, dT4ABox107 = 0, dT4ABox109 = 0, dT4AAmtF = 0, dT4ABox118 = 0, dT4ABox119 = 0;
    double dT4AAmtG = 0, dT4ABox125 = 0, dT4ABox127 = 0, dT4ABox128 = 0, dT4AAmtH = 0, dT4AAmtI = 0;
    double dT4ABox131 = 0, dT4AAmtJ = 0;
    double dT4AAmtKOver65 = 0, dT4AAmtKOther = 0;
    double dT4AAmtL = 0, dT4ABox135 = 0, dT4ABox135Ind8 = 0;
    double dT4AAmtM = 0, dT4AAmtN = 0, dT4AAmtO = 0, dT4AAmtP = 0, dT4AAmtQ = 0;
    double dT4AAmtROver65 = 0, dT4AAmtROther = 0;
    double dT4ABox197 = 0, dT4ABox198 = 0, dT4ABox199 = 0, dT4ABox200 = 0, dT4ABox201 = 0, dT4ABox202 = 0;
    double dT4ABox203 = 0, dT4ABox204 = 0, dT4AAmtS = 0, dT4ABox210 = 0, dT4ABox211 = 0;
    double dT4ABox197And203Exempt = 0;

    // T2202
    double dT2202PartTimeMonths = 0, dT2202FullTimeMonths = 0;
    double dT2202FeesWithPartTime = 0, dT2202FeesWithoutPartTime = 0;

    // T5003
    double dT5003AmtA = 0;

    // T5007
    double dT5007Box10 = 0, dT5007Box10Exempt = 0, dT5007Box11 = 0;
    double dT5007Prov3MinA = 1.0;
    bool bT5007Prov3Box11 = false;

    // T5013 (each amount times the share in box 5, over 100)
    double dT5013A = 0, dT5013B = 0, dT5013C = 0, dT5013D = 0, dT5013E = 0, dT5013F = 0, dT5013G = 0;
    double dT5013H = 0, dT5013I = 0, dT5013J = 0, dT5013K = 0, dT5013L = 0, dT5013M = 0, dT5013N = 0;
    double dT5013OInd1Clear = 0, dT5013OInd1Set = 0;
    double dT5013P = 0, dT5013Q = 0, dT5013R = 0, dT5013S = 0, dT5013T = 0, dT5013U = 0, dT5013V = 0;
    double dT5013W = 0, dT5013X = 0, dT5013Y = 0;

    // T4RIF
    double dT4RIFBox16Over65 = 0, dT4RIFBox16Other = 0, dT4RIFBox18 = 0;
    double dT4RIFBox20Over65 = 0, dT4RIFBox20Other = 0;
    double dT4RIFBox22Eligible = 0, dT4RIFBox22NotEligible = 0, dT4RIFBox22Neg = 0;
    double dT4RIFBox24 = 0, dT4RIFBox28 = 0, dT4RIFAmtA = 0, dT4RIFBox16WithAmtA = 0;
    double dT4RIFIncomeTaxDeducted = 0;

    // T4PS
    double dT4PSA = 0, dT4PSB = 0, dT4PSC = 0, dT4PSD = 0, dT4PSE = 0, dT4PSF = 0;
    double dT4PSGInd1 = 0, dT4PSGOther = 0;
    double dT4PSH = 0, dT4PSI = 0, dT4PSJ = 0, dT4PSK = 0, dT4PSL = 0, dT4PSM = 0;

    // T5006
    double dT5006AB = 0, dT5006CD = 0, dT5006E = 0;

    // T4A-RCA
    double dRCAA = 0, dRCAB = 0, dRCAC = 0, dRCAD = 0, dRCAE = 0, dRCAF = 0, dRCAG = 0;

    // T1204
    double dT1204Box82 = 0, dT1204Box84 = 0;
    int iT1204Count = 0;

    // Manitoba shelter assistance
    double dMBShelter = 0;

    // PRPP
    double dPRPPEmployeeCurrent = 0, dPRPPEmployeeCurrentExempt = 0, dPRPPEmployeePriorExempt = 0;
    double dPRPPEmployer = 0, dPRPPEmployeePrior = 0;

    // Tax deducted from pension income (T4A and T4RIF)
    double dTaxDeductedPension = 0;

    // NR4 (each amount times the rate)
    double dNR4B = 0, dNR4C = 0, dNR4D = 0, dNR4E = 0;
    // The same amounts by the T1 line their income code calls for when they
    // are reported on the return (the section 217 election), with the tax
    // withheld on them; and the income whose code cannot be reported there
    // (Part XIII tax is final on it), with its tax.
    double dNR4Line11300 = 0, dNR4Line11400 = 0, dNR4Line11500 = 0, dNR4Line12900 = 0, dNR4Line13000 = 0;
    double dNR4ElectableTax = 0, dNR4PartXIIIOnly = 0, dNR4PartXIIIOnlyTax = 0;

    // T4FHSA
    double dFHSABox18 = 0, dFHSABox20 = 0, dFHSABox22 = 0, dFHSABox24 = 0;
    double dFHSABox26Ind1Clear = 0, dFHSABox26Ind1Set = 0;
    double dFHSABox28 = 0, dFHSABox30 = 0, dFHSABox32 = 0, dFHSABox34 = 0, dFHSABox36 = 0, dFHSABox38 = 0;

    // What the validation reads besides: T4 box 85, tax deducted on slips of
    // employment outside Quebec and on fishing slips, placement-agency work.
    double dT4Box85 = 0, dT4Box22NonQuebec = 0, dT4FBox22 = 0;
    bool bT4PlacementAgency = false;
    bool bT4Fishing = false;

    int getT4Count() const { return iQPPT4Count + iNonQPPT4Count; }
    int getNonQPPT4Count() const { return iNonQPPT4Count; }

    // Each empties out and writes one HTML table into it; the result is 0.
    int getSlipSummary_T5(CString &out) const;
    int getSlipSummary_T4(CString &out) const;
    int getSlipSummary_T3(CString &out) const;
    int getSlipSummary_T4A(CString &out) const;
};
