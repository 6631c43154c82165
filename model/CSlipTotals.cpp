#include "CSlipTotals.h"
#include "FormCast.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "FormTypes.h"
#include "NumberUtil.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1New.h"
#include "TaxParams2024.h"
#include <algorithm>
#include <cmath>

namespace {
struct Walk
{
    STRUCT_SLIPDATA_CALCULATION &t;
    std::vector<ENUMTYPE_FORM> &forms;
    // The person is 65 or older (from the T1; false without one).
    const bool older65;

    bool over65() const { return older65; }

    // A form the slips call for, each type once, in the order of the rules.
    void require(ENUMTYPE_FORM type)
    {
        if (std::find(forms.begin(), forms.end(), type) == forms.end())
            forms.push_back(type);
    }

    // One NR4 line (box 14 with 16 and 17, or box 24 with 26 and 27), in
    // Canadian dollars, by where its income code sends it.
    void nr4Line(int code, double income, double tax)
    {
        switch (TaxData_Slip_NR4::lineForCode(code, over65())) {
        case TaxData_Slip_NR4::Line11300: t.dNR4Line11300 += income; break;
        case TaxData_Slip_NR4::Line11400: t.dNR4Line11400 += income; break;
        case TaxData_Slip_NR4::Line11500: t.dNR4Line11500 += income; break;
        case TaxData_Slip_NR4::Line12900: t.dNR4Line12900 += income; break;
        case TaxData_Slip_NR4::Line13000: t.dNR4Line13000 += income; break;
        case TaxData_Slip_NR4::NotElectable:
            t.dNR4PartXIIIOnly += income;
            t.dNR4PartXIIIOnlyTax += tax;
            return;
        }
        t.dNR4ElectableTax += tax;
    }

    void t4(const TaxData_Slip_T4 &s)
    {
        const bool quebec = int(s.province) == PROV_QC;
        const bool qpp = quebec && !isNonZero(s.box16);
        if (qpp)
            ++t.iQPPT4Count;
        else
            ++t.iNonQPPT4Count;
        t.dT4Box14 += s.box14;
        (quebec ? t.dT4Box14Quebec : t.dT4Box14Other) += s.box14;
        if (quebec && isPresent(s.amtX))
            t.dT4QuebecIncomeWithAmtX += s.box14 + s.box66 + s.box67;
        if (int(s.eiExempt)) {
            t.dT4Box14EIExempt += s.box14;
            t.dT4Box55EIExempt += s.box55;
        } else {
            t.bT4AllEIExempt = false;
        }
        t.dT4Box16 += s.box16;
        t.dT4Box16A += s.box16A;
        t.dT4Box18 += s.box18;
        t.dT4Box20 += s.box20;
        t.dT4Box22 += s.box22;
        if (!quebec)
            t.dT4Box22NonQuebec += s.box22;
        if (int(s.fishingT4)) {
            t.dT4FBox22 += s.box22;
            t.bT4Fishing = true;
        }
        if (int(s.placementAgency))
            t.bT4PlacementAgency = true;
        t.dT4Box24 += s.box24;
        t.dT4Box26 += s.box26;
        if (qpp) {
            t.dT4Box26QPP += s.box26;
            if (int(s.cppExempt))
                t.bT4QPPCppExempt = true;
        } else {
            t.dT4Box26NonQPP += s.box26;
            if (int(s.cppExempt))
                t.bT4NonQPPCppExempt = true;
        }
        switch (int(s.exemptKind)) {
        case 0: t.bT4Kind0 = true; t.dT4AmtA += s.amtA; break;
        case 1: t.bT4Kind1 = true; t.dT4AmtB += s.amtB; break;
        case 2: t.bT4Kind2 = true; t.dT4AmtC += s.amtC; break;
        default: break;
        }
        t.dT4Box30 += s.box30;
        if (int(s.ind6) == 0)
            t.dT4AmtDInd6Is0 += s.amtD;
        else if (int(s.ind6) == 1)
            t.dT4AmtDInd6Is1 += s.amtD;
        t.dT4AmtE += s.amtE;
        t.dT4AmtF += s.amtF;
        t.dT4Box42 += s.box42;
        t.dT4AmtG += s.amtG;
        t.dT4Box44 += s.box44;
        t.dT4Box46 += s.box46;
        t.dT4AmtH += s.amtH;
        t.dT4Box52 += s.box52;
        t.dT4Box55 += s.box55;
        t.dT4Box17 += s.box17;
        t.dT4Box17A += s.box17A;
        t.dT4AmtX += s.amtX;
        t.dT4Box66 += s.box66;
        t.dT4Box67 += s.box67;
        t.dT4Box71 += s.box71;
        t.dT4AmtI += s.amtI;
        t.dT4AmtJ += s.amtJ;
        if (int(s.ind7))
            t.dT4AmtJInd7 += s.amtJ;
        t.dT4Box85 += s.box85;
        t.dT4Box87 += s.box87;
        t.dT4AmtK += s.amtK;
        t.dT4Box90 += s.box90;
        t.dT4Box91 += s.box91;
        t.dT4Box92 += s.box92;
        if (!isNonZero(s.box14) && isPresent(s.box22)) {
            if (isPresent(s.box66))
                t.dT4RetiringNoEmployment += s.box66;
            if (isPresent(s.box67))
                t.dT4RetiringNoEmployment += s.box67;
        }
        if (int(s.ind8)) {
            if (isPresent(s.box22))
                t.dT4Box14Ind8 += s.box14;
            t.bT4Ind8 = true;
        }
        if (!t.bExemptIncome)
            t.bExemptIncome = s.containIndianItem();
    }

    void t4a(const TaxData_Slip_T4A &s)
    {
        // 65-or-older group: the slip's own indicator, else the person's age.
        const bool group65 = int(s.ind1) != 0 || over65();
        t.dT4ABox16 += s.box16;
        t.dT4ABox18 += s.box18;
        t.dT4ABox20 += s.box20;
        t.dT4ABox22 += s.box22;
        (group65 ? t.dT4ABox24Over65 : t.dT4ABox24Other) += s.box24;
        if (int(s.ind2))
            t.dT4ABox24Ind2 += s.box24;
        if (!int(s.ind3)) {
            if (int(s.ind4))
                t.dT4ABox28Ind4 += s.box28;
            else
                t.dT4ABox28NoInd += s.box28;
        }
        t.dT4AAmtA += s.amtA;
        t.dT4AAmtB += s.amtB;
        t.dT4ABox104Net += std::max(0.0, s.box104 - s.amtC);
        t.dT4AAmtD += s.amtD;
        if (!int(s.ind5))
            t.dT4ABox30Ind5Clear += s.box30;
        t.dT4ABox34 += s.box34;
        if (!int(s.ind6))
            t.dT4AAmtEInd6Clear += s.amtE;
        t.dT4ABox40 += s.box40;
        t.dT4ABox42 += s.box42;
        t.dT4ABox46 += s.box46;
        // Income from which tax was withheld; the 500 exemption per slip here.
        if (isPresent(s.box22) && (!isNonZero(s.box16) || !int(s.ind9))) {
            double w = s.box18;
            if (isPresent(s.box105) && int(s.scholarshipInd) != 1)
                w += int(s.scholarshipInd) == 0 ? std::max(0.0, s.box105 - TaxParams2024::kScholarshipExemption) : double(s.box105);
            w += s.box28 + s.box30 + s.box40 + s.box107 + s.box127 + s.box198 + s.box199 + s.box200 + s.box202
                 + s.box203 + s.box204 + s.box211;
            t.dT4AIncomeWithheld += w;
        }
        if (int(s.ind7) == 0)
            t.dT4ABox124Ind7Is0 += s.box124;
        else if (int(s.ind7) == 1)
            t.dT4ABox124Ind7Is1 += s.box124;
        t.dT4ABox48 += s.box48;
        switch (int(s.scholarshipInd)) {
        case 0: t.dT4ABox105Ind0 += s.box105; break;
        case 1: t.dT4ABox105Exempt += s.box105; break;
        default: t.dT4ABox105Taxable += s.box105; break;
        }
        t.dT4ABox106 += s.box106;
        t.dT4ABox107 += s.box107;
        t.dT4ABox109 += s.box109;
        t.dT4AAmtF += s.amtF;
        t.dT4ABox118 += s.box118;
        t.dT4ABox119 += s.box119;
        t.dT4AAmtG += s.amtG;
        t.dT4ABox125 += s.box125;
        t.dT4ABox127 += s.box127;
        t.dT4ABox128 += s.box128;
        t.dT4AAmtH += s.amtH;
        t.dT4AAmtI += s.amtI;
        t.dT4ABox131 += s.box131;
        t.dT4AAmtJ += s.amtJ;
        (group65 ? t.dT4AAmtKOver65 : t.dT4AAmtKOther) += s.amtK;
        t.dT4AAmtL += s.amtL;
        t.dT4ABox135 += s.box135;
        if (int(s.ind8))
            t.dT4ABox135Ind8 += s.box135;
        t.dT4AAmtM += s.amtM;
        t.dT4AAmtN += s.amtN;
        t.dT4AAmtO += s.amtO;
        t.dT4AAmtP += s.amtP;
        t.dT4AAmtQ += s.amtQ;
        (group65 ? t.dT4AAmtROver65 : t.dT4AAmtROther) += s.amtR;
        if (int(s.exemptInd)) {
            t.dT4ABox197And203Exempt += s.box197 + s.box203;
        } else {
            t.dT4ABox197 += s.box197;
            t.dT4ABox203 += s.box203;
        }
        t.dT4ABox198 += s.box198;
        t.dT4ABox199 += s.box199;
        t.dT4ABox200 += s.box200;
        t.dT4ABox201 += s.box201;
        t.dT4ABox202 += s.box202;
        t.dT4ABox204 += s.box204;
        t.dT4AAmtS += s.amtS;
        t.dT4ABox210 += s.box210;
        t.dT4ABox211 += s.box211;
        if (isPresent(s.box16))
            t.dTaxDeductedPension += s.box22 * div(s.box16, s.box16 + s.box18, 0);
    }

    void t4ap(const TaxData_Slip_T4AP &s)
    {
        t.dT4APBox14 += s.box14;
        if (isPresent(s.box14) && int(s.ind1))
            t.bT4APBox14Ind1 = true;
        t.dT4APBox15 += s.box15;
        t.dT4APBox16 += s.box16;
        t.dT4APBox17 += s.box17;
        t.dT4APBox18 += s.box18;
        t.dT4APBox19 += s.box19;
        t.dT4APBox20Net += s.box20 - s.box18;
        if (isNonZero(s.box14) || isNonZero(s.box16)) {
            auto raise = [](double &max, double v) {
                if (isPresent(v - max))
                    max = v;
            };
            raise(t.dT4APBox21Max, s.box21);
            raise(t.dT4APBox23Max, s.box23);
            if (int(s.ind2) == 0) {
                raise(t.dT4APBox21MaxInd2Is0, s.box21);
                raise(t.dT4APBox23MaxInd2Is0, s.box23);
            }
        }
        t.dT4APBox22 += s.box22;
        if (isPresent(s.amtA)) {
            t.dT4APAmtA += s.amtA;
            t.dT4APBox20WithAmtA += s.box20;
        }
        if (int(s.exemptInd)) {
            t.dT4APBox20Exempt += s.box20;
            t.bExemptIncome = true;
        }
        if (isNonZero(s.box18) || isNonZero(s.box22))
            t.dT4APDeathBenefit += s.box18;
    }

    void t4rsp(const TaxData_Slip_T4RSP &s)
    {
        (int(s.ind1) ? t.dT4RSPBox16Ind1 : t.dT4RSPBox16Other) += s.box16;
        t.dT4RSPBox18 += s.box18;
        t.dT4RSPBox20 += s.box20;
        t.dT4RSPBox22 += s.box22;
        t.dT4RSPBox25 += s.box25;
        t.dT4RSPBox26 += s.box26;
        t.dT4RSPBox27 += s.box27;
        if (isPresent(s.box28))
            t.dT4RSPBox28Pos += s.box28;
        else
            t.dT4RSPBox28Neg -= s.box28;
        t.dT4RSPBox30 += s.box30;
        t.dT4RSPBox34 += s.box34;
        if (int(s.spousalInd))
            t.dT4RSPSpousal += s.box20 + s.box22 + s.box26;
    }

    void t4e(const TaxData_Slip_T4E &s)
    {
        if (isPresent(s.box7))
            t.dT4EBox7 = s.box7;
        const double net = std::max(0.0, s.box14 - s.box18);
        t.dT4EBox14Net += net;
        if (isPresent(s.box23))
            t.dT4EBox14NetWith23 += net;
        t.dT4EBox15 += s.box15;
        t.dT4EBox17 += s.box17;
        t.dT4EBox18 += s.box18;
        t.dT4EBox20 += s.box20;
        t.dT4EBox21 += s.box21;
        t.dT4EBox22 += s.box22;
        t.dT4EBox23 += s.box23;
        t.dT4EAmtA += s.amtA;
        if (isPresent(s.amtB))
            t.dT4EAmtB += s.amtB;
        else
            t.dT4EBox30NoAmtB += s.box30;
        t.dT4EBox33 += s.box33;
        t.dT4EAmtC += s.amtC;
        t.dT4EBox37 += s.box37;
        if (isPresent(s.box22))
            t.dT4EBox14With22 += s.box14;
        if (int(s.exemptInd)) {
            t.dT4EBox18Exempt += s.box18;
            t.bExemptIncome = true;
        }
    }

    void oas(const CSlipData_T4AOAS &s)
    {
        t.dOASBox18 += s.box18;
        t.dOASBox19 += s.box19;
        t.dOASBox20 += s.box20;
        t.dOASBox21 += s.box21;
        t.dOASBox22 += s.box22;
        t.dOASBox23 += s.box23;
    }

    void t4rif(const TaxData_Slip_T4RIF &s)
    {
        const bool older = over65();
        if (!int(s.ind1) && !older) {
            t.dT4RIFBox16Other += s.box16;
            t.dT4RIFBox20Other += s.box20;
            if (isPresent(s.box28))
                t.dT4RIFIncomeTaxDeducted += s.box16;
        } else {
            t.dT4RIFBox16Over65 += s.box16;
            t.dT4RIFBox20Over65 += s.box20;
            if (isPresent(s.box16))
                t.dTaxDeductedPension += s.box28;
        }
        t.dT4RIFBox18 += s.box18;
        if (!isPresent(s.box22)) {
            t.dT4RIFBox22Neg -= s.box22;
        } else if (int(s.ind1) || (int(s.ind2) && older)) {
            t.dT4RIFBox22Eligible += s.box22;
        } else {
            t.dT4RIFBox22NotEligible += s.box22;
            if (isPresent(s.box28))
                t.dT4RIFIncomeTaxDeducted += s.box22;
        }
        t.dT4RIFBox24 += s.box24;
        t.dT4RIFBox28 += s.box28;
        if (isPresent(s.amtA)) {
            t.dT4RIFAmtA += s.amtA;
            t.dT4RIFBox16WithAmtA += s.box16;
        }
    }

    void t5(const TaxData_Slip_T5 &s)
    {
        t.dT5Box10 += s.box10Share;
        t.dT5Box11 += s.box11Share;
        t.dT5Box12 += s.box12Share;
        t.dT5Box13 += s.box13Share;
        t.dT5AmtA += s.amtAShare;
        t.dT5AmtB += s.amtBShare;
        t.dT5AmtC += s.amtCShare;
        t.dT5AmtD += s.amtDShare;
        t.dT5Box14 += s.box14Share;
        t.dT5Box15 += s.box15Share;
        t.dT5Box16 += s.box16Share;
        (int(s.ind1) ? t.dT5Box17Ind1 : t.dT5Box17Other) += s.box17Share;
        t.dT5Box18 += s.box18Share;
        (int(s.ind2) || over65() ? t.dT5Box19Over65 : t.dT5Box19Other) += s.box19Share;
        t.dT5Box24 += s.box24Share;
        t.dT5Box25 += s.box25Share;
        t.dT5Box26 += s.box26Share;
        t.dT5Box34 += s.box34Share;
    }

    void t3(const TaxData_Slip_T3 &s)
    {
        t.dT3Box21 += s.box21Share;
        if (isNonZero(s.box52Share))
            t.bT3Box52 = true;
        t.dT3Box52Net += s.box52Share - s.box54Share - s.box56Share - s.box58Share;
        if (isNonZero(s.box53Share))
            t.bT3Box53 = true;
        t.dT3Box53Net += s.box53Share - s.box55Share - s.box57Share - s.box59Share;
        if (int(s.ind1))
            t.dT3Box21Ind1 += s.box21Share;
        t.dT3Box22 += s.box22Share;
        t.dT3Box23 += s.box23Share;
        t.dT3Box24 += s.box24Share;
        if (!int(s.ind2))
            t.dT3Box24Ind2Clear += s.box24Share;
        t.dT3Box25 += s.box25Share;
        if (isNonZero(s.box34Share))
            t.dT3Box25With34 += s.box25Share;
        if (!int(s.ind3))
            t.dT3Box26Net += std::max(0.0, s.box26Share - s.box31Share);
        if (int(s.ind4))
            t.dT3Box26Ind4 += s.box26Share;
        if (int(s.ind5))
            t.dT3Box26Ind5 += s.box26Share;
        t.dT3Box30 += s.box30Share;
        t.dT3Box31 += s.box31Share;
        t.dT3Box32 += s.box32Share;
        t.dT3Box33 += s.box33Share;
        t.dT3Box34 += s.box34Share;
        t.dT3Box35 += s.box35Share;
        t.dT3Box37 += s.box37Share;
        t.dT3Box38 += s.box38Share;
        t.dT3Box39 += s.box39Share;
        t.dT3Box49 += s.box49Share;
        t.dT3Box50 += s.box50Share;
        t.dT3Box51 += s.box51Share;
    }

    void t5007(const CSlipData_T5007 &s)
    {
        if (int(s.exemptInd)) {
            t.dT5007Box10Exempt += s.box10;
            t.bExemptIncome = true;
        } else {
            t.dT5007Box10 += s.box10;
        }
        t.dT5007Box11 += s.box11;
        if (int(s.provCode) == 3) {
            if (isPresent(s.box11))
                t.bT5007Prov3Box11 = true;
            if (isPresent(t.dT5007Prov3MinA - s.amtA))
                t.dT5007Prov3MinA = s.amtA;
        }
    }

    void t5013(const TaxData_Slip_T5013 &s)
    {
        auto sh = [&s](double a) { return a * double(s.box5) / 100.0; };
        t.dT5013A += sh(s.amtA);
        t.dT5013B += sh(s.amtB);
        t.dT5013C += sh(s.amtC);
        t.dT5013D += sh(s.amtD);
        t.dT5013E += sh(s.amtE);
        t.dT5013F += sh(s.amtF);
        t.dT5013G += sh(s.amtG);
        t.dT5013H += sh(s.amtH);
        t.dT5013I += sh(s.amtI);
        t.dT5013J += sh(s.amtJ);
        t.dT5013K += sh(s.amtK);
        t.dT5013L += sh(s.amtL);
        t.dT5013M += sh(s.amtM);
        t.dT5013N += sh(s.amtN);
        (int(s.ind1) ? t.dT5013OInd1Set : t.dT5013OInd1Clear) += sh(s.amtO);
        t.dT5013P += sh(s.amtP);
        t.dT5013Q += sh(s.amtQ);
        t.dT5013R += sh(s.amtR);
        t.dT5013S += sh(s.amtS);
        t.dT5013T += sh(s.amtT);
        t.dT5013U += sh(s.amtU);
        t.dT5013V += sh(s.amtV);
        t.dT5013W += sh(s.amtW);
        t.dT5013X += sh(s.amtX);
        t.dT5013Y += sh(s.amtY);
    }

    void t4ps(const TaxData_Slip_T4PS &s)
    {
        t.dT4PSA += s.amtA;
        t.dT4PSB += s.amtB;
        t.dT4PSC += s.amtC;
        t.dT4PSD += s.amtD;
        t.dT4PSE += s.amtE;
        t.dT4PSF += s.amtF;
        (int(s.ind1) ? t.dT4PSGInd1 : t.dT4PSGOther) += s.amtG;
        t.dT4PSH += s.amtH;
        t.dT4PSI += s.amtI;
        t.dT4PSJ += s.amtJ;
        t.dT4PSK += s.amtK;
        t.dT4PSL += s.amtL;
        t.dT4PSM += s.amtM;
    }

    void t2202(const TaxData_Slip_T2202 &s)
    {
        for (int k = 0; k < 4; ++k) {
            const double part = s.sessionPartTimeMonths(k);
            t.dT2202PartTimeMonths += part;
            t.dT2202FullTimeMonths += s.sessionFullTimeMonths(k);
            (isNonZero(part) ? t.dT2202FeesWithPartTime : t.dT2202FeesWithoutPartTime) += s.sessionFees(k);
        }
    }

    void fhsa(const TaxData_Slip_T4FHSA &s)
    {
        t.dFHSABox18 += s.box18;
        t.dFHSABox20 += s.box20;
        t.dFHSABox22 += s.box22;
        t.dFHSABox24 += s.box24;
        (int(s.ind1) ? t.dFHSABox26Ind1Set : t.dFHSABox26Ind1Clear) += s.box26;
        t.dFHSABox28 += s.box28;
        t.dFHSABox30 += s.box30;
        t.dFHSABox32 += s.box32;
        t.dFHSABox34 += s.box34;
        t.dFHSABox36 += s.box36;
        t.dFHSABox38 += s.box38;
    }

    void slip(int type, const CTaxData_Form *f)
    {
        switch (type) {
        case SLIP_T4: if (auto *s = formCast<const TaxData_Slip_T4>(f)) t4(*s); break;
        case SLIP_T4A: if (auto *s = formCast<const TaxData_Slip_T4A>(f)) t4a(*s); break;
        case SLIP_T4AP: if (auto *s = formCast<const TaxData_Slip_T4AP>(f)) t4ap(*s); break;
        case SLIP_T4RSP: if (auto *s = formCast<const TaxData_Slip_T4RSP>(f)) t4rsp(*s); break;
        case SLIP_T4E: if (auto *s = formCast<const TaxData_Slip_T4E>(f)) t4e(*s); break;
        case SLIP_T4AOAS: if (auto *s = formCast<const CSlipData_T4AOAS>(f)) oas(*s); break;
        case SLIP_T4RIF: if (auto *s = formCast<const TaxData_Slip_T4RIF>(f)) t4rif(*s); break;
        case SLIP_T5: if (auto *s = formCast<const TaxData_Slip_T5>(f)) t5(*s); break;
        case SLIP_T3: if (auto *s = formCast<const TaxData_Slip_T3>(f)) t3(*s); break;
        case SLIP_T5003: if (auto *s = formCast<const CSlipData_T5003>(f)) t.dT5003AmtA += s->amtA; break;
        case SLIP_T5007: if (auto *s = formCast<const CSlipData_T5007>(f)) t5007(*s); break;
        case SLIP_T5013: if (auto *s = formCast<const TaxData_Slip_T5013>(f)) t5013(*s); break;
        case SLIP_T4PS: if (auto *s = formCast<const TaxData_Slip_T4PS>(f)) t4ps(*s); break;
        case SLIP_T4ARCA:
            if (auto *s = formCast<const TaxData_Slip_T4ARCA>(f)) {
                t.dRCAA += s->amtA; t.dRCAB += s->amtB; t.dRCAC += s->amtC; t.dRCAD += s->amtD;
                t.dRCAE += s->amtE; t.dRCAF += s->amtF; t.dRCAG += s->amtG;
            }
            break;
        case SLIP_T5006:
            if (auto *s = formCast<const TaxData_Slip_T5006>(f)) {
                t.dT5006AB += std::max(0.0, s->amtA - s->amtB);
                t.dT5006CD += std::max(0.0, s->amtC - s->amtD);
                t.dT5006E += s->amtE;
            }
            break;
        case SLIP_RC62:
            if (auto *s = formCast<const TaxData_Slip_RC62>(f)) {
                t.dRC62Box10 += s->box10;
                t.dRC62Box12 += s->box12;
            }
            break;
        case SLIP_RC210:
            if (auto *s = formCast<const TaxData_Slip_RC210>(f)) {
                t.dRC210Box10 += s->box10;
                t.dRC210Box11 += s->box11;
            }
            break;
        case SLIP_MB_SHELTER:
            if (auto *s = formCast<const TaxData_Slip_MBShelterAssist>(f))
                t.dMBShelter += s->allowance;
            break;
        case SLIP_PRPP:
            if (auto *s = formCast<const TaxData_Slip_PRPP>(f)) {
                t.dPRPPEmployeeCurrent += s->employeeCurrent;
                t.dPRPPEmployeeCurrentExempt += s->employeeCurrentExempt;
                t.dPRPPEmployeePriorExempt += s->employeePriorExempt;
                t.dPRPPEmployer += s->employer;
                t.dPRPPEmployeePrior += s->employeePrior;
            }
            break;
        case SLIP_T1204:
            if (auto *s = formCast<const TaxData_Slip_T1204>(f)) {
                t.dT1204Box82 += s->box82;
                t.dT1204Box84 += s->box84;
                ++t.iT1204Count;
            }
            break;
        case SLIP_NR4:
            if (auto *s = formCast<const TaxData_Slip_NR4>(f)) {
                const double rate = s->amtA;
                t.dNR4B += s->amtB * rate;
                t.dNR4C += s->amtC * rate;
                t.dNR4D += s->amtD * rate;
                t.dNR4E += s->amtE * rate;
                nr4Line(s->incomeCode, s->amtB * rate, s->amtC * rate);
                nr4Line(s->incomeCode2, s->amtD * rate, s->amtE * rate);
            }
            break;
        case SLIP_T2202: if (auto *s = formCast<const TaxData_Slip_T2202>(f)) t2202(*s); break;
        case SLIP_T4FHSA: if (auto *s = formCast<const TaxData_Slip_T4FHSA>(f)) fhsa(*s); break;
        default: break; // 12, 19, 20 and unknown kinds add nothing
        }
    }

    // The forms the totals call for (anyT4: the person holds a T4 slip).
    void formRules(bool anyT4)
    {
        if (isNonZero(t.dT3Box21) || isNonZero(t.dT3Box30) || isNonZero(t.dT3Box37))
            require(FORM_SCH3);
        if (isNonZero(t.dT3Box25) || isNonZero(t.dT3Box32) || isNonZero(t.dT3Box50))
            require(FORM_FED_WORKSHEET);
        if (isNonZero(t.dT3Box33) || isNonZero(t.dT3Box34))
            require(FORM_T2209);
        if (anyT4) {
            if (isPresent(t.dT4Box17) || isPresent(t.dT4Box17A) || isPresent(t.dT4Box26QPP))
                require(FORM_RC381);
            else if (isPresent(t.dT4Box16) || isPresent(t.dT4Box16A) || isPresent(t.dT4Box26NonQPP))
                require(FORM_SCH8);
            if (isPresent(t.dT4Box18) || isPresent(t.dT4Box24) || isPresent(t.dT4Box55))
                require(FORM_T2204);
        }
        if (isNonZero(t.dT4Box46))
            require(FORM_SCH9);
        if (isNonZero(t.dT5Box13) || isNonZero(t.dT5Box11) || isNonZero(t.dT5Box25) || isNonZero(t.dT5Box14)
            || isNonZero(t.dT5Box15) || isNonZero(t.dT5Box17Other) || isNonZero(t.dT5Box19Other))
            require(FORM_FED_WORKSHEET);
        if (isNonZero(t.dT5Box18) || isNonZero(t.dT5Box34))
            require(FORM_SCH3);
        if (isNonZero(t.dT2202PartTimeMonths) || isNonZero(t.dT2202FullTimeMonths) || isNonZero(t.dT2202FeesWithPartTime)
            || isNonZero(t.dT2202FeesWithoutPartTime))
            require(FORM_SCH11);
        if (isNonZero(t.dT5Box16))
            require(FORM_T2209);
        if (isNonZero(t.dRC210Box10) || isNonZero(t.dRC210Box11))
            require(FORM_SCH6);
        if (isNonZero(t.dT4RSPBox25) || isNonZero(t.dT4RSPBox27))
            require(FORM_SCH7);
        if (isNonZero(t.dT4ABox40))
            require(FORM_T1172);
        if (isNonZero(t.dT4ABox46))
            require(FORM_SCH9);
        if (isNonZero(t.dFHSABox18))
            require(FORM_SCH15);
        if (isNonZero(t.dT5013Q))
            require(FORM_SCH3);
        if (isNonZero(t.dT5013A) || isNonZero(t.dT5013B) || isNonZero(t.dT5013S) || isNonZero(t.dT5013U) || isNonZero(t.dT5013J)
            || isNonZero(t.dT5013L) || isNonZero(t.dT5013N) || isNonZero(t.dT5013OInd1Clear) || isNonZero(t.dT5013OInd1Set)
            || isNonZero(t.dT5013P))
            require(FORM_FED_WORKSHEET);
        if (isNonZero(t.dT4PSA) || isNonZero(t.dT4PSB) || isNonZero(t.dT4PSC) || isNonZero(t.dT4PSD) || isNonZero(t.dT4PSE)
            || isNonZero(t.dT4PSF))
            require(FORM_FED_WORKSHEET);
        if (isNonZero(t.dT4PSGOther))
            require(FORM_SCH3);
        if (isNonZero(t.dT4PSL))
            require(FORM_T2209);
        if (t.bExemptIncome)
            require(FORM_T90);
    }
};
} // namespace

void CSlipTotals::recalculateSlips(IndividualTaxData &p)
{
    const auto *t1 = formCast<const TaxData_T1New>(p.GetFormData(FORM_T1, false));
    for (STRUCT_SLIPDATA_ITEM_2004 *it : std::as_const(p).slips()) {
        if (!it->pSlip)
            continue;
        it->pSlip->CalculateSlip();
        if (it->type == SLIP_T4AP && t1)
            if (auto *s = formCast<TaxData_Slip_T4AP>(it->pSlip))
                s->age = t1->GetAge();
    }
}

void CSlipTotals::addInto(const IndividualTaxData &p, STRUCT_SLIPDATA_CALCULATION &t,
                          std::vector<ENUMTYPE_FORM> &forms)
{
    if (p.slips().empty())
        return;
    const auto *t1 = formCast<const TaxData_T1New>(p.singleForm(FORM_T1));
    Walk w{t, forms, t1 && t1->IsAgeNotUnder65()};
    bool anyT4 = false;
    for (const STRUCT_SLIPDATA_ITEM_2004 *it : p.slips()) {
        if (!it->pSlip)
            continue;
        anyT4 = anyT4 || it->type == SLIP_T4;
        w.slip(it->type, it->pSlip);
    }
    // The 500 exemption applies once, to the total.
    t.dT4ATaxableScholarships += std::max(0.0, t.dT4ABox105Ind0 - TaxParams2024::kScholarshipExemption) + t.dT4ABox105Taxable;
    w.formRules(anyT4);
}

CSlipTotals CSlipTotals::of(const IndividualTaxData &p)
{
    CSlipTotals out;
    out.m_forms.reserve(16); // room for the types the rules call for, in one allocation
    addInto(p, out.m_totals, out.m_forms);
    return out;
}

bool CSlipTotals::callsFor(ENUMTYPE_FORM type) const
{
    return std::find(m_forms.begin(), m_forms.end(), type) != m_forms.end();
}

