/*
 * Builds the income side of the T1 from slip totals, statements and schedules. run first settles
 * which non-resident schedules are held and resets the pass, then slipIncome spreads the slip
 * totals, statements adds rental and self-employment results, and capitalGainsAndDividends
 * finishes Schedule 3, the worksheet and T2205. Many T1 fields are shared accumulators: they are
 * zeroed early and then added to by several blocks, so the order of blocks matters. m_businessSeed
 * carries a T3 amount from slipIncome to statements. Schedules that are absent are skipped, and a
 * few are added when the slips call for them.
 */
#include "CCalcIncome.h"
#include <utility>
#include "TaxParams2024.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "CTaxData_T1223.h"
#include "CCalcSettings.h"
#include "DependantInfoStruct.h"
#include "FormTables.h"
#include "FormTypes.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T776New.h"

using P = TaxParams2024;
#include "TaxData_T90.h"
#include "TaxData_T936New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_WS_D1.h"
#include <algorithm>
#include <cmath>

// Returns how many forms slipIncome counted as added: T90, Schedule 8 or RC381. Forms obtained
// through ensure are not in that number. Without a T1 nothing is done and the result is 0.
int CCalcIncome::run(bool fromWizard, int changedType, const STRUCT_SLIPDATA_CALCULATION &totals)
{
    TaxData_T1New *t = t1();
    if (!t)
        return 0;
    // Comes before resetPass, so that a schedule added here also goes through CalculatePass and
    // receives the province.
    nonResidentSchedules();
    resetPass();
    const int prov = m_p.getProvince();
    // The province is an index into the table of names, so a value outside it leaves the present
    // name alone.
    if (prov >= 0 && prov < PROV_INFO_COUNT) {
        // Compared as UTF-8 without a conversion: the name rarely changes.
        const char *name = Global_Provs_Info[prov].name;
        if (t->jurisdictionName.value() != name)
            t->jurisdictionName = name;
    }

    int added = slipIncome(totals);

    // Wizard data is calculated before it is read back, and all of it before statements runs, so
    // that the statements work with the figures entered there.
    if (fromWizard) {
        for (STRUCT_WIZDATA_ITEM_2004 *w : m_p.wizards())
            if (w->pData)
                w->pData->CalculateSlip();
        m_p.ReadDataFromWizards(changedType);
    }
    statements(totals);
    capitalGainsAndDividends();
    return added;
}

// Schedules A/B (jurisdictions 14 and 16) and C (16) belong to the kind of
// non-resident return; the others lose them.
void CCalcIncome::nonResidentSchedules()
{
    const int prov = m_p.getProvince();
    if (prov == PROV_NR || prov == PROV_NR_217)
        ensure(FORM_SCH_AB);
    else
        removeAll(FORM_SCH_AB);
    // Schedule C follows the section 217 return alone, whereas a plain non-resident return keeps
    // only Schedules A/B. Changing the province therefore removes what the former kind of return
    // needed.
    if (prov == PROV_NR_217)
        ensure(FORM_SCH_C);
    else
        removeAll(FORM_SCH_C);
}

// Prepares forms, slips and notes for a new calculation and tells each form the main province.
// List entries may lack their object, hence the null tests.
void CCalcIncome::resetPass()
{
    const ENUMTYPE_PROVINCE prov = ENUMTYPE_PROVINCE(m_p.getProvince());
    for (STRUCT_FORMDATA_ITEM_2004 *it : std::as_const(m_p).forms())
        if (it->pForm) {
            it->pForm->CalculatePass();
            it->pForm->setMainTaxProvince(prov);
        }
    for (STRUCT_SLIPDATA_ITEM_2004 *it : m_p.slips())
        if (it->pSlip)
            it->pSlip->CalculatePass();
    for (STRUCT_NOTEDATA_ITEM_2004 *it : m_p.notes())
        if (it->pNote)
            it->pNote->CalculateSlip();
}

// Spreads the slip totals over the T1 and the schedules. An amount with a single source is
// assigned; one fed by several kinds of slip is added to a field zeroed near the top. Moving an
// assignment below an addition to the same field would lose the earlier amount.
int CCalcIncome::slipIncome(const STRUCT_SLIPDATA_CALCULATION &s)
{
    TaxData_T1New *t = t1();
    int added = 0;
    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    auto *sch13 = form<TaxData_Sch13>(FORM_SCH13);
    auto *wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET);
    // Clears the worksheet's dividend details before the T5 and T5013 blocks further down add to
    // them.
    if (wsd1)
        wsd1->resetDivDetailsAmounts();
    auto *sch6 = form<TaxData_Sch6>(FORM_SCH6);
    auto *sch7 = form<TaxData_Sch7>(FORM_SCH7);
    auto *sch9 = form<TaxData_Sch9>(FORM_SCH9);
    auto *t691 = form<TaxData_T691New>(FORM_T691);
    auto *t2204 = form<TaxData_T2204_New>(FORM_T2204);
    auto *t936 = form<TaxData_T936New>(FORM_T936);
    auto *cpt20 = form<TaxData_CPT20_New>(FORM_CPT20);
    auto *t1223 = form<CTaxData_T1223>(FORM_T1223);
    auto *t2222 = form<CTaxData_T2222>(FORM_T2222);
    // The travel benefits come from both T4 and T4A slips, so they start at 0 here and are added
    // to in two places.
    if (t2222) {
        t2222->travelBenefit = 0.0;
        t2222->travelBenefitT4A = 0.0;
    }
    auto *t2209 = form<TaxData_T2209_2036>(FORM_T2209);
    if (t2209) {
        t2209->t3Box25 = 0.0;
        t2209->t3Box34 = 0.0;
        t2209->amountB = 0.0;
        t2209->amountD = 0.0;
    }

    // The spouse's details go only when none of the three claims that use them is open to the
    // person.
    if (!t->CanClaimSpouse() && !t->canClaimSch2() && !t->canClaimT1032())
        t->clearSpouseInfo();

    // The accumulators rebuilt from scratch.
    t->taxDeductedPension = s.dTaxDeductedPension;
    // These fields are added to by several slip blocks below. A field that becomes a shared sum
    // must join this list, or it would grow with each calculation.
    for (CFloatField *f : {&t->taxDeducted, &t->quebecTaxDeducted, &t->quebecTaxIncome, &t->otherIncome,
                           &t->pensionAdjustment, &t->rppDeduction, &t->otherEmploymentIncome,
                           &t->otherEmploymentIncome2, &t->eligiblePensionIncome, &t->pensionIncome65,
                           &t->otherDeductions, &t->exemptIncome, &t->specialTaxes, &t->incomeTaxWithheldOn,
                           &t->eiInsurableSelfEmployment, &t->accumulator1, &t->accumulator2, &t->accumulator3,
                           &t->accumulator4, &t->accumulator5, &t->accumulator6, &t->accumulator7,
                           &t->accumulator8})
        *f = 0.0;
    // The three counts are refreshed only when there is dependant data; otherwise they keep their
    // values.
    if (DependantInfoStruct *deps = m_p.getDependants()) {
        t->dependantCount1 = deps->GetInfirmDependantsNumberNotUnderAge(18);
        t->dependantCount2 = deps->GetDepChildrenNumberBetweenAges(0, 18);
        t->dependantCount3 = deps->GetInfirmDependantsNumberNotUnderAge(-1);
    }
    // Cleared for statements, which sets the flag and adds to both amounts for each T2125 that
    // uses the alternative result.
    t->businessAlternativeFlag = 0;
    t->businessAlternative1 = 0.0;
    t->businessAlternative2 = 0.0;
    // The schedules' slip-fed amounts start from 0 like the T1's, so that the
    // slips are added once per calculation, not once more at every pass.
    if (sch3)
        for (CFloatField *f : {&sch3->slipCapGains, &sch3->slipCapGains2, &sch3->t5Box34, &sch3->t5Box18,
                               &sch3->t5013AmountQ, &sch3->t4psGroup1, &sch3->t4psGroup2})
            *f = 0.0;
    if (sch6)
        for (CFloatField *f : {&sch6->t5Box16, &sch6->t5Box15, &sch6->t5013W, &sch6->t5013L, &sch6->t5013X,
                               &sch6->t4psJK, &sch6->t4psL})
            *f = 0.0;
    if (sch9) {
        sch9->slipDonations = 0.0;
        sch9->slipDonations2 = 0.0;
    }
    if (sch6)
        sch6->setACWBAmounts(s.dRC210Box10, s.dRC210Box11);

    // The carries table, in its order.
    t->specialTaxes = 0.0;
    t->benefitAmount = s.dRC62Box10;
    t->benefitRepayment = s.dRC62Box12;
    // Kept for statements, which starts both gross and net business income from this amount
    // instead of 0.
    m_businessSeed = s.dT3Box24Ind2Clear;
    if (wsd1) {
        wsd1->t3EligibleTaxable = s.dT3Box50;
        wsd1->t3OtherTaxable = s.dT3Box32;
    }
    if (sch3) {
        sch3->t3Total1 = s.dT3Box52Net;
        sch3->t3Total2 = s.dT3Box53Net;
        sch3->t3Flag1 = s.bT3Box52 ? 1 : 0;
        sch3->t3Flag2 = s.bT3Box53 ? 1 : 0;
        sch3->slipCapGains2 = s.dT3Box21; // line 17600
    }
    if (t936) {
        t936->carryingCharges = s.dT3Box21;
        t936->investmentIncome = s.dT3Box30;
    }
    t->otherIncome += s.dT3Box26Net + s.dT3Box22;
    // Only the part above 10,000 is income: 12,500 adds 2,500, while 10,000 or less adds nothing.
    // Without the test, a smaller amount would reduce otherIncome.
    if (isPresent(s.dT3Box31 - 10000))
        t->otherIncome += s.dT3Box31 - 10000;
    t->eligiblePensionIncome += s.dT3Box23;
    if (t2209) {
        t2209->t3Box25 += s.dT3Box25With34;
        t2209->t3Box34 += s.dT3Box34;
        t2209->amountB += s.dT3Box24Ind2Clear;
        t2209->amountD += s.dT3Box33;
    }
    t->accumulator1 += s.dT3Box26Ind5;
    t->t3AmountG = s.dT3Box35;
    // Starts the line afresh with box 30 taken out. The T1212 amount and box 87 are added further
    // down and rely on this assignment coming first.
    t->employmentIncome = s.dT4Box14 - s.dT4Box30;
    t->t4Box30 = s.dT4Box30;
    t->commissions = s.dT4Box42;
    t->otherIncome += s.dT4Box66 + s.dT4Box67;
    t->pensionAdjustment += s.dT4Box52;
    t->rppDeduction += s.dT4Box20;
    t->unionDues = s.dT4Box44;
    t->supporting5354 = s.dT4AmtG;
    t->slipCreditAmount = s.dT4AmtJInd7;
    t->supporting67650 = s.dT4AmtF + s.dT4AmtE + s.dT4Box91 + s.dT4Box92;
    t->supporting67820 = s.dT4AmtE + s.dT4Box91;
    t->incomeTaxWithheldOn += s.dT4RetiringNoEmployment;
    t->quebecTaxDeducted += s.dT4AmtX;
    t->quebecTaxIncome += s.dT4QuebecIncomeWithAmtX;
    t->taxDeducted += s.dT4Box22;
    t->exemptEmploymentIncome = s.dT4AmtA + s.dT4Box71 + s.dT4AmtB + s.dT4AmtC;
    t->exemptIncomeFlag = s.bExemptIncome ? 1 : 0;
    t->supporting67830 = s.dT4Box71 + s.dT4AmtK;
    t->exemptIncome = 0.0;
    t->indicator8Flag = s.bT4Ind8 ? 1 : 0;

    // Form T90 for income exempt under the Indian Act.
    const bool t90Needed = isPresent(s.dT4Box71) || t->exemptIncomeFlag != 0;
    // Adds the form only when it is needed and not yet held, so a repeated calculation neither
    // duplicates nor recounts it.
    if (t90Needed && !m_p.HasForm(FORM_T90)) {
        m_p.GetFormData(FORM_T90, true);
        ++added;
    }
    // Runs for a form that is already held even when it is no longer needed, which brings needFlag
    // back to 0 and refreshes the amounts.
    if (auto *t90 = form<TaxData_T90>(FORM_T90)) {
        t90->needFlag = t90Needed ? 1 : 0;
        t90->employmentExempt = s.dT4Box71;
        t90->pensionExempt = s.dT4APBox20Exempt;
    }

    t->cppContributionsDeducted = s.dT4Box16;
    t->qppContributionsDeducted = s.dT4Box17;
    // Set when the slips show neither CPP contributions nor pensionable earnings outside QPP.
    t->noCppFlag = (!isPresent(s.dT4Box16) && !isNonZero(s.dT4Box26NonQPP)) ? 1 : 0;
    // Once the schedule's own indicator is set, its insurable earnings are no longer replaced by
    // the slip total.
    if (sch13 && sch13->ownIndicator == 0)
        sch13->insurableEarnings = s.dT4Box24;
    if (t2222) {
        t2222->travelBenefit += s.dT4AmtDInd6Is0;
        t2222->travelBenefitT4A += s.dT4AmtDInd6Is1;
    }
    if (t1223)
        t1223->housingAmount = s.dT4Box30;

    // The first six T4 slips go on Form CPT20.
    if (cpt20) {
        cpt20->clearEntry();
        int n = 0;
        for (STRUCT_SLIPDATA_ITEM_2004 *it : m_p.slips()) {
            if (it->type != SLIP_T4)
                continue;
            // Counts every T4 before the tests, so a slip that fails the cast still uses up a
            // position and the later ones keep their numbers. From the seventh on, slips are not
            // entered.
            ++n;
            auto *t4 = formCast<TaxData_Slip_T4>(it->pSlip);
            if (!t4 || n > 6)
                continue;
            // Box 26 stands in for box 14 when the latter is 0, so earnings shown only as
            // pensionable still appear.
            const double a = !isNonZero(t4->box14) ? t4->box26.value() : t4->box14.value();
            cpt20->setEntryN(n, a, t4->box26, t4->box16, t4->box16A);
        }
    }
    if (t691)
        t691->employmentOption = s.dT4AmtF;

    // CPP or QPP: QPP wins when both are present.
    t->cppQppIndicator = 0;
    if (isPresent(s.dT4Box26QPP) || isPresent(s.dT4Box17) || isPresent(s.dT4Box17A))
        t->cppQppIndicator = 2;
    else if (isPresent(s.dT4Box26NonQPP) || isPresent(s.dT4Box16) || isPresent(s.dT4Box16A))
        t->cppQppIndicator = 1;
    // Indicator 1 calls for Schedule 8 and 2 for RC381, and the one missing is added. The blocks
    // that follow fetch the forms anew and so fill it in the same run.
    if (t->cppQppIndicator == 1 && !m_p.HasForm(FORM_SCH8)) {
        m_p.GetFormData(FORM_SCH8, true);
        ++added;
    } else if (t->cppQppIndicator == 2 && !m_p.HasForm(FORM_RC381)) {
        m_p.GetFormData(FORM_RC381, true);
        ++added;
    }
    const int employmentFlag = isNonZero(t->employmentIncome) ? 1 : 0;
    const int t4Kind = (s.bT4Kind0 || s.bT4Kind1 || s.bT4Kind2) ? 1 : 0;
    if (auto *rc381 = form<TaxData_RC381>(FORM_RC381)) {
        rc381->employmentFlag = employmentFlag;
        rc381->cppExempt = s.bT4NonQPPCppExempt ? 1 : 0;
        rc381->qppExempt = s.bT4QPPCppExempt ? 1 : 0;
        rc381->nonQppT4Count = s.getNonQPPT4Count();
        // QPP slips are counted as the rest: 5 T4 slips with 2 outside QPP leave 3.
        rc381->qppT4Count = s.getT4Count() - s.getNonQPPT4Count();
        rc381->cppDeducted = s.dT4Box16;
        rc381->cpp2Deducted = s.dT4Box16A;
        rc381->qppDeducted = s.dT4Box17;
        rc381->qpp2Deducted = s.dT4Box17A;
        rc381->t4Kind = t4Kind;
    }
    if (auto *sch8 = form<TaxData_Sch8_14>(FORM_SCH8)) {
        sch8->employmentFlag = employmentFlag;
        sch8->cppExempt = s.bT4NonQPPCppExempt ? 1 : 0;
        sch8->nonQppT4Count = s.getNonQPPT4Count();
        sch8->qppT4Count = s.getT4Count() - s.getNonQPPT4Count();
        sch8->contributionsDeducted = s.dT4Box16;
        sch8->cpp2Deducted = s.dT4Box16A;
        sch8->t4Kind = t4Kind;
    }

    if (t2204) {
        // The slip count is tested too, so that a person with no T4 at all is not flagged as
        // exempt from EI.
        t2204->eiFlag = (s.getT4Count() > 0 && s.bT4AllEIExempt) ? 1 : 0;
        t2204->insurableEarnings = s.dT4Box24;
        t2204->insurableEarnings2 = s.dT4Box24;
        // T2204 gets EI and PPIP premiums as one sum, with PPIP shown apart as well. The T1 lines
        // below keep the two separate.
        t2204->premiumsDeducted = s.dT4Box18 + s.dT4Box55;
        t2204->ppipPremiums = s.dT4Box55;
    }
    t->t4Box55Total = s.dT4Box55;
    t->eiPremiumsDeducted = s.dT4Box18;
    t->qppEmploymentFlag = 0;
    if (t2204)
        t2204->qppFlag = 0;
    // Any of Quebec earnings, QPP contributions or second QPP contributions is enough. The flags
    // were just set to 0, so they fall back when such slips are removed.
    if (isPresent(s.dT4Box14Quebec) || isPresent(s.dT4Box17) || isPresent(s.dT4Box17A)) {
        t->qppEmploymentFlag = 1;
        if (t2204)
            t2204->qppFlag = 1;
    }
    if (sch9) {
        // Box 46 is divided so that no gift counts twice: 500 with 200 in dT4AmtH gives 300 to the
        // first field and 200 to the second.
        sch9->slipDonations += s.dT4Box46 - s.dT4AmtH;
        sch9->slipDonations2 += s.dT4AmtH;
    }

    auto *t1212 = form<TaxData_T1212New>(FORM_T1212);
    // Added to the line set from the T4 slips above, so it has to stay after that assignment.
    if (t1212)
        t->employmentIncome += t1212->employmentAmount;
    if (isNonZero(t->oasPension) || isNonZero(t->eiBenefits) || (t1212 && isNonZero(t1212->optionAmount)))
        ensure(FORM_FED_WORKSHEET);
    // Fetched again because the ensure above may have just added the worksheet, and the pointer
    // from the top would still be null.
    wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET);
    if (wsd1)
        wsd1->optionAmount = t1212 ? t1212->optionAmount.value() : 0.0;
    // Box 87 becomes employment income only when the volunteer firefighter or search and rescue
    // claim is present.
    if (t->volunteerFirefighter.isPresent() || t->searchRescue.isPresent())
        t->employmentIncome += s.dT4Box87;
    if (t691) {
        t691->optionAmount1 = s.dT4AmtE + s.dT4Box91;
        t691->optionAmount2 = s.dT4AmtF + s.dT4Box92;
    }

    // T4RIF.
    t->pensionIncome65 += s.dT4RIFBox16Over65 + s.dT4RIFBox20Over65;
    t->eligiblePensionIncome += s.dT4RIFBox22Eligible;
    t->otherIncome += s.dT4RIFBox16Other + s.dT4RIFBox20Other + s.dT4RIFBox18 + s.dT4RIFBox22NotEligible;
    // The negative total is turned round to become a deduction: -300 adds 300.
    t->otherDeductions += -s.dT4RIFBox22Neg;
    t->taxDeducted += s.dT4RIFBox28;
    t->quebecTaxDeducted += s.dT4RIFAmtA;
    t->quebecTaxIncome += s.dT4RIFBox16WithAmtA;
    t->incomeTaxWithheldOn += s.dT4RIFIncomeTaxDeducted;

    // T5: dividends per slip, then the totals.
    if (wsd1) {
        // Each T5 slip gives its own share of the dividends, so they are summed from the slips,
        // not from the totals structure. T5013 dividends join the same two fields later.
        for (STRUCT_SLIPDATA_ITEM_2004 *it : m_p.slips()) {
            if (it->type != SLIP_T5)
                continue;
            if (auto *t5 = formCast<TaxData_Slip_T5>(it->pSlip)) {
                wsd1->t5EligibleTaxable += t5->box25Share;
                wsd1->t5OtherTaxable += t5->box11Share;
            }
        }
    }
    if (sch6) {
        sch6->t5Box16 += s.dT5Box16;
        sch6->t5Box15 += s.dT5Box15;
    }
    t->otherEmploymentIncome2 += s.dT5Box17Ind1;
    t->pensionIncome65 += s.dT5Box19Over65;
    if (sch3) {
        sch3->t5Box34 += s.dT5Box34;
        sch3->t5Box18 += s.dT5Box18;
    }
    if (wsd1) {
        // Interest: box 13 and box 14 with the other investment boxes.
        wsd1->interestTotal = s.dT5Box13 + s.dT5Box14 + s.dT5Box15 + s.dT5Box17Other + s.dT5Box19Other
            + s.dT5AmtA + s.dT5AmtB + s.dT5AmtC + s.dT5AmtD;
    }

    // T4E.
    t->t4eBox7 = s.dT4EBox7;
    t->t4eBox17 = s.dT4EBox17;
    t->t4eBox33 = s.dT4EBox33;
    t->eiBenefits = s.dT4EBox14Net;
    // The T1 figure is only ever raised here. With 900 held and slips of 400 it stays at 900;
    // slips of 1,200 would replace it.
    if (s.dT4EAmtC + s.dT4EBox37 > t->t4eAmountC37)
        t->t4eAmountC37 = s.dT4EAmtC + s.dT4EBox37;
    t->t4eBox21 = s.dT4EBox21;
    t->taxDeducted += s.dT4EBox22 + s.dT4EAmtA;
    t->quebecTaxDeducted += s.dT4EBox23;
    t->quebecTaxIncome += s.dT4EBox14NetWith23;
    t->t4eBox30 = s.dT4EBox30NoAmtB;
    t->otherDeductions += s.dT4EAmtB;
    t->supporting67840 = s.dT4EBox15 - s.dT4EBox30NoAmtB;
    t->exemptIncome += s.dT4EBox18Exempt;
    t->incomeTaxWithheldOn += s.dT4EBox14With22;
    if (sch13)
        sch13->exemptAmount = s.dT4EBox18Exempt;

    // PRPP.
    t->prppPriorYearContributions = s.dPRPPEmployeePrior;
    if (isPresent(s.dPRPPEmployeeCurrent) || isPresent(s.dPRPPEmployeeCurrentExempt))
        ensure(FORM_SCH7);
    // Fetched again, since Schedule 7 may have been added by the ensure above. The T4RSP block
    // below uses the same pointer.
    sch7 = form<TaxData_Sch7>(FORM_SCH7);
    if (sch7) {
        sch7->prppEmployee = s.dPRPPEmployeeCurrent;
        sch7->prppExemptIncome = s.dPRPPEmployeeCurrentExempt;
    }
    if (isPresent(s.dPRPPEmployeePriorExempt) || isPresent(s.dPRPPEmployer))
        ensure(FORM_RC383);
    if (auto *rc383 = form<TaxData_RC383>(FORM_RC383)) {
        // Together with the next test this keeps the largest of three figures. With 1,000 held,
        // 3,000 in box 71 and 2,000 in dT4AmtK, the result is 3,000.
        if (s.dT4Box71 > rc383->exemptIncome)
            rc383->exemptIncome = s.dT4Box71;
        if (s.dT4AmtK > rc383->exemptIncome)
            rc383->exemptIncome = s.dT4AmtK;
        rc383->employerContributions = s.dPRPPEmployer;
        rc383->priorExemptContributions = s.dPRPPEmployeePriorExempt;
        rc383->Calculate01();
    }

    // T4RSP.
    const bool over64 = t->GetAge() > 64;
    // The other box 16 amounts count as pension from age 65 and go to remainingBox16 before that.
    // With 1,000 under indicator 1 and 4,000 other, rrspPension is 5,000 at age 70 and 1,000 at
    // age 60, where remainingBox16 takes the 4,000. The two always add up to rrspAnnuity.
    t->rrspAnnuity = s.dT4RSPBox16Ind1 + s.dT4RSPBox16Other;
    t->rrspPension = s.dT4RSPBox16Ind1 + (over64 ? s.dT4RSPBox16Other : 0.0);
    t->remainingBox16 = over64 ? 0.0 : s.dT4RSPBox16Other;
    t->rrspIncome = s.dT4RSPBox18 + s.dT4RSPBox20 + s.dT4RSPBox22 + s.dT4RSPBox26 + s.dT4RSPBox28Pos
        + s.dT4RSPBox34;
    t->taxDeducted += s.dT4RSPBox30;
    // As with T4RIF, a negative box 28 is turned into a positive deduction, while the positive
    // part went to rrspIncome above.
    t->otherDeductions += -s.dT4RSPBox28Neg;
    if (sch7) {
        sch7->t4rspBox27 = s.dT4RSPBox27;
        sch7->t4rspBox25 = s.dT4RSPBox25;
    }
    if (auto *t2205 = form<CTaxData_T2205>(FORM_T2205))
        t2205->spousalAmount = s.dT4RSPSpousal;

    // T4A(OAS) and T4A(P).
    t->oasPension = s.dOASBox18;
    t->oasAmount1 = s.dOASBox20;
    t->oasAmount2 = s.dOASBox21;
    // Assigned, not added, as is oasPension above. The section 217 block adds NR4 amounts to both
    // and therefore has to come later.
    t->cppBenefits = s.dT4APBox20Net;
    t->otherIncome += s.dT4APBox18;
    t->disabilityBenefits = s.dT4APBox16;
    t->incomeTaxWithheldOn += s.dOASBox19 + s.dT4APBox19;
    t->disabilityMonths = int(s.dT4APBox21Max);
    t->retirementMonths = int(s.dT4APBox23Max);
    t->retirementBenefit = s.dT4APBox14;
    t->workingBeneficiary = s.bT4APBox14Ind1 ? 1 : 0;
    t->taxDeducted += s.dOASBox22 + s.dOASBox23 + s.dT4APBox22;
    t->quebecTaxDeducted += s.dT4APAmtA;
    t->quebecTaxIncome += s.dT4APBox20WithAmtA;
    t->exemptIncome += s.dT4APBox20Exempt;
    t->otherDeductions += s.dT4APBox20Exempt;

    // T4A.
    t->pensionIncome65 += s.dT4ABox24Over65;
    t->pension = CFloatField(s.dT4ABox16);
    // Line 11500 takes the pension with the annuity amounts of a person 65 or
    // older; the pension itself qualifies for the pension income amount (the
    // annuities of a person 65 or older count there through their own role).
    t->otherPensions = s.dT4ABox16 + s.dT4ABox24Over65 + s.dT4AAmtKOver65 + s.dT4AAmtROver65;
    t->eligiblePensionIncome += s.dT4ABox16;
    t->rdspIncome = s.dT4ABox131;
    t->otherEmploymentIncome += s.dT4ABox107;
    t->otherEmploymentIncome2 += s.dT4ABox28Ind4 + pos(s.dT4ABox104Net) + s.dT4ABox118 + s.dT4ABox119
        + s.dT4ABox127 + s.dT4AAmtJ + s.dT4AAmtO + s.dT4AAmtQ;
    // At 65 or older these annuities count in full here; dT4AAmtKOther and dT4AAmtROther go to
    // otherIncome below instead.
    t->eligiblePensionIncome += s.dT4AAmtKOver65 + s.dT4AAmtROver65;
    t->supporting67860 = s.dT4AAmtD;
    // Of box 106 only the excess over kDeathBenefitExemption is income; an amount at or below the
    // exemption adds 0. The remaining boxes are added in full.
    t->otherIncome += s.dT4ABox18 + s.dT4ABox24Other + s.dT4ABox105Taxable + s.dT4ABox48 + s.dT4ABox28NoInd
        + s.dT4ABox30Ind5Clear + s.dT4ABox40 + s.dT4ABox42 + (s.dT4ABox106 > P::kDeathBenefitExemption ? s.dT4ABox106 - P::kDeathBenefitExemption : 0.0)
        + s.dT4ABox109 + s.dT4ABox125 + s.dT4AAmtF + s.dT4AAmtG + s.dT4AAmtH + s.dT4AAmtI + s.dT4AAmtKOther
        + s.dT4AAmtROther + s.dT4AAmtL + s.dT4AAmtM + s.dT4AAmtN + s.dT4AAmtP + s.dT4AAmtS + s.dT4ABox197
        + s.dT4ABox203 + s.dT4ABox198 + s.dT4ABox199 + s.dT4ABox200 + s.dT4ABox202 + s.dT4ABox204 + s.dT4ABox211;
    t->slipCreditAmount += s.dT4ABox135Ind8;
    if (auto *t1172 = form<TaxData_T1172New>(FORM_T1172))
        t1172->aipAmount = s.dT4ABox40;
    t->otherDeductions += s.dT4ABox201;
    t->supporting68080 = s.dT4ABox202;
    t->supporting68100 = s.dT4ABox203;
    t->supporting68110 = s.dT4ABox204;
    t->scholarshipIncome = s.dT4ATaxableScholarships;
    t->incomeTaxWithheldOn += s.dT4AIncomeWithheld;
    t->taxDeducted += s.dT4ABox22;
    t->pensionAdjustment += s.dT4ABox34;
    t->rppDeduction += s.dT4AAmtEInd6Clear;
    auto *t1032 = form<TaxData_T1032_New>(FORM_T1032);
    if (t1032 && over64 && t1032->role == 0)
        t1032->pensionAmount2 = s.dT4ABox128;
    if (t2222) {
        t2222->travelBenefit += s.dT4ABox124Ind7Is0;
        t2222->travelBenefitT4A += s.dT4ABox124Ind7Is1;
    }
    if (sch13)
        sch13->exemptAmount += s.dT4ABox197And203Exempt;

    // T4FHSA.
    if (auto *sch15 = form<TaxData_Sch15>(FORM_SCH15)) {
        sch15->box18Contributions = CFloatField(s.dFHSABox18);
        sch15->box38Transfers = CFloatField(s.dFHSABox38);
        sch15->box32And34 = CFloatField(s.dFHSABox32 + s.dFHSABox34);
        sch15->box36 = CFloatField(s.dFHSABox36);
        sch15->box20 = CFloatField(s.dFHSABox20);
    }
    t->fhsaIncome = s.dFHSABox22 + s.dFHSABox26Ind1Clear;
    t->fhsaIncome2 = s.dFHSABox24 + s.dFHSABox26Ind1Set + s.dFHSABox28;
    // The FHSA income counts as income with tax withheld only when box 30 shows tax. It is on its
    // own T1 lines either way.
    if (isPresent(s.dFHSABox30)) {
        t->incomeTaxWithheldOn += s.dFHSABox28 + s.dFHSABox24 + s.dFHSABox22 + s.dFHSABox26Ind1Clear
            + s.dFHSABox26Ind1Set;
        t->taxDeducted += s.dFHSABox30;
    }

    // NR4 slips (amounts already in Canadian dollars). Part XIII tax withheld
    // at source is the final tax on them (Income Tax Act s. 212): they stay
    // off the T1 and its line 43700, and count on Schedule A as Canadian-source
    // income not reported on the return. Under a section 217 election the
    // eligible amounts go on the T1 lines their income codes call for and
    // their tax is claimed on line 43700 (guide 5013-G, section 217 pages).
    auto *schAB = form<TaxData_SchA_B>(FORM_SCH_AB);
    double partXIII = s.dNR4PartXIIIOnly;
    if (m_p.getProvince() == PROV_NR_217) {
        t->oasPension += s.dNR4Line11300;
        t->cppBenefits += s.dNR4Line11400;
        t->otherPensions += s.dNR4Line11500;
        t->eligiblePensionIncome += s.dNR4Line11500;
        t->rrspIncome += s.dNR4Line12900;
        t->otherIncome += s.dNR4Line13000;
        t->taxDeducted += s.dNR4ElectableTax;
    } else {
        partXIII += s.dNR4Line11300 + s.dNR4Line11400 + s.dNR4Line11500 + s.dNR4Line12900 + s.dNR4Line13000;
    }
    if (schAB)
        schAB->partXIIIIncome = partXIII;
    if (auto *schC = form<TaxData_SchC>(FORM_SCH_C))
        schC->nr4TaxWithheld = s.dNR4ElectableTax;

    // Tuition slips on Schedule 11.
    if (auto *sch11 = form<TaxData_Sch11>(FORM_SCH11)) {
        // Without an override, any months on the slips replace the schedule's figure. With one,
        // only a larger number does: 6 months entered stay against 4 on the slips, but give way to
        // 8.
        if ((isPresent(s.dT2202PartTimeMonths) && sch11->overrideMonths == 0)
            || s.dT2202PartTimeMonths > sch11->partTimeMonths)
            sch11->partTimeMonths = s.dT2202PartTimeMonths;
        if ((isPresent(s.dT2202FullTimeMonths) && sch11->overrideFees == 0)
            || s.dT2202FullTimeMonths > sch11->fullTimeMonths)
            sch11->fullTimeMonths = s.dT2202FullTimeMonths;
        const double fees = s.dT2202FeesWithPartTime + s.dT2202FeesWithoutPartTime;
        // Fees are only raised, so a larger amount already on the schedule is kept.
        if (fees > sch11->slipFees)
            sch11->slipFees = fees;
    }

    // T5007.
    t->t5007Box10 = s.dT5007Box10;
    t->workersCompensation = s.dT5007Box10;
    t->exemptIncome += s.dT5007Box10Exempt;
    t->t5007Box11 = s.dT5007Box11;
    t->socialAssistance = s.dT5007Box11;
    t->t5007Box11Flag = s.bT5007Prov3Box11 ? 1 : 0;

    if (sch9)
        sch9->slipDonations += s.dT4ABox46;

    // T5006.
    t->t5006Amount = CFloatField(pos(s.dT5006CD) + pos(s.dT5006AB));
    t->specialTaxes += s.dT5006E;
    t->t5006AmountE = s.dT5006E;

    // T5013 slips.
    if (sch3)
        sch3->t5013AmountQ += s.dT5013Q;
    t->partnershipDescription = "Partnership Income/Loss from T5013 slip";
    t->supporting67910 = s.dT5013A + s.dT5013B + s.dT5013C + s.dT5013D;
    if (wsd1) {
        // The dT5013O amount is split by indicator 1 between eligible and other dividends, on top
        // of the T5 shares added above.
        wsd1->t5EligibleTaxable += s.dT5013OInd1Set + s.dT5013L;
        wsd1->t5OtherTaxable += s.dT5013S + s.dT5013OInd1Clear;
    }
    t->accumulator2 += s.dT5013F;
    t->otherIncome += s.dT5013G;
    t->supporting68150 = s.dT5013R;
    t->taxDeducted += s.dT5013V;
    t->amount54950 = s.dT5013Y;
    if (sch6) {
        sch6->t5013W += s.dT5013W;
        sch6->t5013L += s.dT5013L;
        sch6->t5013X += s.dT5013X;
    }

    // T4PS.
    if (wsd1) {
        wsd1->otherSlipDividends = s.dT4PSB;
    }
    if (sch3) {
        sch3->t4psGroup1 += s.dT4PSGInd1;
        sch3->t4psGroup2 += s.dT4PSGOther;
    }
    t->otherEmploymentIncome2 += s.dT4PSH;
    if (sch6) {
        sch6->t4psJK += s.dT4PSJ + s.dT4PSK;
        sch6->t4psL += s.dT4PSL;
    }

    // T4A-RCA.
    t->otherIncome += s.dRCAB + s.dRCAC + s.dRCAE + s.dRCAF;
    t->taxDeducted += s.dRCAG;
    if (t1032 && over64 && t1032->role == 0)
        t1032->pensionAmount2 += s.dRCAD;

    // The tax deducted from pension income is part of the slips' income tax
    // deducted; the T1 keeps it in a field of its own and adds the three
    // tax-deducted fields for line 43700, so it leaves the general figure.
    t->taxDeducted -= s.dTaxDeductedPension;

    // Follows the slip blocks because t1032Step1 reads eligiblePensionIncome and pensionIncome65,
    // which are complete only now. Run earlier, the split would rest on partial pension totals.
    m_p._calculateT1032_step1();
    t->shelterAllowance = s.dMBShelter;
    return added;
}

// Resets the statement lines, then calculates each statement form and adds its result to the
// matching T1 line. T5013 shares come first, then rental, farming, fishing, commission and
// business. Farming passes through an accumulator because the loss limit applies to the total, not
// to each statement.
void CCalcIncome::statements(const STRUCT_SLIPDATA_CALCULATION &s)
{
    TaxData_T1New *t = t1();
    const CString name = personName();
    const CString id = sin();
    t->stepOneText = "";
    t->overwriteFlag = CCalcSettings::current().OverwriteStatus ? 1 : 0;
    t->accumulator3 = s.dT5003AmtA;
    t->accumulator4 = s.dT4ABox24Ind2 + s.dT4AAmtB + s.dT3Box26Ind4;
    t->accumulator5 = s.dT4AAmtA;
    t->t3Box21 = s.dT3Box21Ind1;

    // Reset of the statement lines.
    t->grossRental = 0.0;
    // Saves the former net rental before the line is cleared. The T776 loop uses it as a starting
    // point and corrects it statement by statement.
    t->runningRental = t->netRental.value();
    t->netRental = 0.0;
    // Business income starts from the T3 amount kept by slipIncome, not from 0, so it cannot join
    // the zeroing loop below.
    t->grossBusiness = m_businessSeed;
    t->netBusiness = m_businessSeed;
    for (CFloatField *f : {&t->eiSelfEmploymentEarnings, &t->grossProfessional, &t->netProfessional,
                           &t->grossCommission, &t->netCommission, &t->grossFarming, &t->farmingLossAccumulator,
                           &t->netFarming, &t->grossFishing, &t->netFishing, &t->eiFishingEarnings})
        *f = 0.0;
    t->CalculateLine213ByWorkSheet();
    for (CIntField *c : {&t->rentalStatements, &t->businessStatements, &t->professionalStatements,
                         &t->farmingStatements, &t->commissionStatements, &t->fishingStatements})
        *c = 0;
    t->partnershipAmount = 0.0;

    for (CTaxData_Form *f : formsOf(FORM_T5013)) {
        auto *p = formCast<CTaxData_T5013>(f);
        if (!p)
            continue;
        // Jurisdiction and SIN go to the form before Calculate01, and the counts and shares are
        // read only afterwards.
        p->jurisdiction = m_p.getProvince();
        p->sin = id;
        p->Calculate01();
        t->rentalStatements = t->rentalStatements + p->HaveRentalIncome();
        t->businessStatements = t->businessStatements + p->HaveBusinessIncome();
        t->professionalStatements = t->professionalStatements + p->HaveProfessionalIncome();
        t->farmingStatements = t->farmingStatements + p->HaveFarmIncome();
        t->commissionStatements = t->commissionStatements + p->HaveCommissionIncome();
        t->fishingStatements = t->fishingStatements + p->HaveFishIncome();
        // Each of the four sections adds its share unless its kind is -1.
        for (int i = 0; i < 4; ++i)
            if (p->sectionKind[i] != -1)
                t->partnershipAmount += p->sectionShare[i];
        t->grossRental += p->grossRental;
        t->netRental += p->netRental;
        t->grossBusiness += p->grossBusiness;
        t->netBusiness += p->netBusiness;
        t->grossProfessional += p->grossProfessional;
        t->netProfessional += p->netProfessional;
        t->grossCommission += p->grossCommission;
        t->netCommission += p->netCommission;
        t->grossFarming += p->grossFarming;
        // The farming result goes to the accumulator and not to netFarming, so that partnership
        // farm losses come under the same limit as the person's own.
        t->farmingLossAccumulator += p->farmingLoss;
        t->grossFishing += p->grossFishing;
        t->netFishing += p->netFishing;
    }

    if (auto *t1212 = form<TaxData_T1212New>(FORM_T1212)) {
        t1212->Calculate01();
        t->t1212Amount = t1212->getF67910();
    } else {
        // Written even without the form, so that an amount from a T1212 since removed does not
        // linger.
        t->t1212Amount = 0.0;
    }
    if (auto *t2043 = form<TaxData_T2043>(FORM_T2043)) {
        t2043->Calculate01();
        t->supporting55320 = t2043->getResult();
    } else {
        t->supporting55320 = 0.0;
    }

    for (STRUCT_FORMDATA_ITEM_2004 *it : itemsIfHeld(FORM_T776)) {
        if (it->type != FORM_T776)
            continue;
        // Counted before the cast is tested, so the number of statements follows the list and not
        // the forms that could be read. The other statement loops do the same.
        t->rentalStatements = t->rentalStatements + 1;
        auto *r = formCast<TaxData_T776New>(it->pForm);
        if (!r)
            continue;
        r->ownerName = name;
        r->sin = id;
        // Each statement sees the rental total as it stands, with earlier statements already
        // recalculated and later ones at their former figures.
        r->runningRental = t->runningRental.value();
        const double before = r->netIncome;
        r->Calculate01();
        t->grossRental += r->getGrossIncome();
        t->netRental += r->getNetIncome();
        // Replaces this statement's former net with its new one. From a former total of 5,000, a
        // statement going from 3,000 to 3,500 brings the running figure to 5,500, which the next
        // statement then receives.
        t->runningRental += r->getNetIncome() - before;
    }

    for (STRUCT_FORMDATA_ITEM_2004 *it : itemsIfHeld(FORM_T1163)) {
        if (it->type == FORM_T1163) {
            t->farmingStatements = t->farmingStatements + 1;
            if (auto *f = formCast<TaxData_T1163New>(it->pForm)) {
                f->firstName = t->firstName.value();
                f->lastName = t->lastName.value();
                f->firstName2 = f->firstName.value();
                f->lastName2 = f->lastName.value();
                f->sin = id;
                f->Calculate01();
                t->grossFarming += f->grossForReturn;
                // Adds to the same accumulator as T5013 and T2042. The limit is worked out once,
                // after the last farming form, so a new farming source has to come before it.
                t->farmingLossAccumulator += f->farmLossFigure;
            }
        }
    }
    for (STRUCT_FORMDATA_ITEM_2004 *it : itemsIfHeld(FORM_T2042)) {
        if (it->type == FORM_T2042) {
            t->farmingStatements = t->farmingStatements + 1;
            if (auto *f = formCast<TaxData_T2042New>(it->pForm)) {
                f->ownerName = name;
                f->sin = id;
                f->t1Identity = t->telephone.value();
                f->Calculate01();
                t->grossFarming += f->grossForReturn;
                t->farmingLossAccumulator += f->farmLossFigure;
            }
        }
    }

    // Restricted farm loss.
    const double loss = t->farmingLossAccumulator;
    // Allows a restricted farm loss in full up to this amount and by half beyond it, down to a
    // fixed maximum. The accumulator carries the sign of the result, so a loss is negative and the
    // comparisons run below zero.
    const double full = P::kRestrictedFarmLossFull;
    // Covers a profit, a loss within the full amount and a return not marked as restricted. The
    // whole figure goes to the T1 and the flag is set to 0.
    if (loss >= -full || loss > -full - kPresentAmount || t->restrictedFarmLoss == 0) {
        t->restrictedFarmLoss = 0;
        t->netFarming = CFloatField(loss);
    } else if (loss <= -(full + (P::kRestrictedFarmLossMax - full) * 2)) {
        t->netFarming = -P::kRestrictedFarmLossMax;
    } else {
        t->netFarming = CFloatField(loss);
        // With the same figures a loss of 10,000 gives -(2,500 + 7,500 * 0.5) = -6,250. It
        // replaces the full loss because it is the smaller one.
        const double limited = -(full + (-full - loss) * 0.5);
        if (limited > t->netFarming)
            t->netFarming = limited;
    }

    for (STRUCT_FORMDATA_ITEM_2004 *it : itemsIfHeld(FORM_T2121)) {
        if (it->type != FORM_T2121)
            continue;
        t->fishingStatements = t->fishingStatements + 1;
        auto *f = formCast<TaxData_T2121New>(it->pForm);
        if (!f)
            continue;
        f->ownerName = name;
        f->sin = id;
        f->Calculate01();
        t->grossFishing += f->getGrossIncome();
        t->netFishing += f->getNetIncome();
        // Only statements with the election count toward EI earnings, and their net is added with
        // its sign.
        if (f->eiElection != 0)
            t->eiFishingEarnings += f->getNetIncome();
    }

    // Commission statements, then business and professional statements.
    for (int pass = 0; pass < 2; ++pass) {
        // Both types share one form class, so the pass number decides which count and which T1
        // lines are used.
        const ENUMTYPE_FORM type = pass == 0 ? FORM_T2125_COMMISSION : FORM_T2125;
        for (STRUCT_FORMDATA_ITEM_2004 *it : itemsIfHeld(type)) {
            if (it->type != type)
                continue;
            if (pass == 0)
                t->commissionStatements = t->commissionStatements + 1;
            else
                t->businessStatements = t->businessStatements + 1;
            auto *b = formCast<TaxData_T2125_New>(it->pForm);
            if (!b)
                continue;
            b->ownerName = name;
            b->sin = id;
            b->t1Identity = t->telephone.value();
            b->Calculate01();
            double net;
            // The statement offers its regular net or, with the flag set, one of two alternative
            // results picked by altChoice. Whichever is taken serves the T1 line and the EI
            // earnings below alike.
            if (b->altResultFlag == 0) {
                net = b->regularNetIncome;
                b->altName = "";
            } else {
                t->businessAlternativeFlag = 1;
                net = b->altChoice == 0 ? b->altResult1.value() : b->altResult2.value();
                t->businessAlternative1 += b->altFigure1;
                t->businessAlternative2 += b->altFigure2;
                b->altName = fullName();
            }
            // The commission pass ignores the kind. In the other pass 0 is business and 1
            // professional; a different kind is skipped before the EI test, so it reaches neither
            // a T1 line nor EI earnings.
            if (pass == 0) {
                t->grossCommission += b->getGrossIncome();
                t->netCommission += net;
            } else if (b->kind == 0) {
                t->grossBusiness += b->getGrossIncome();
                t->netBusiness += net;
            } else if (b->kind == 1) {
                t->grossProfessional += b->getGrossIncome();
                t->netProfessional += net;
            } else {
                continue;
            }
            if (b->eiElection != 0)
                t->eiSelfEmploymentEarnings += net;
        }
    }
}

// Calculates the supporting forms first, then Schedule 3 and the worksheet that draw on them, and
// copies the results to the T1. Each missing schedule has its own branch, so that former figures
// do not stay on the lines.
void CCalcIncome::capitalGainsAndDividends()
{
    TaxData_T1New *t = t1();
    double totalA = 0, totalB = 0;
    for (STRUCT_FORMDATA_ITEM_2004 *it : std::as_const(m_p).forms()) {
        if (it->type != FORM_T2091 && it->type != FORM_T2091_2)
            continue;
        auto *d = formCast<TaxData_T2091>(it->pForm);
        if (!d)
            continue;
        d->fullName = fullName();
        d->sin = sin();
        d->Calculate01();
        // The flag on each T2091 decides which of two totals its gain joins; Schedule 3 receives
        // them separately.
        if (d->totalFlag == 0)
            totalA += d->getGain();
        else
            totalB += d->getGain();
    }
    // A gain needs a Schedule 3 to land on, so one is secured before the schedule is fetched
    // below. Totals that cancel out to 0 do not call for it.
    if (isNonZero(totalA + totalB))
        ensure(FORM_SCH3);

    // Calculated ahead of Schedule 3, which reads the reserves from this form and the gifts of
    // property from T1170.
    auto *t2017 = form<TaxData_T2017New>(FORM_T2017);
    if (t2017)
        t2017->Calculate01();
    auto *t1170 = form<TaxData_T1170>(FORM_T1170);
    if (t1170) {
        t1170->Calculate01();
        t->supporting67910 += 0.0;
    }

    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    // Without the schedule, only the shared adjustment makes up the taxable gain.
    if (!sch3) {
        t->mortgageForeclosure = 0.0;
        t->taxableCapitalGains = t->sharedCapitalGainAdjustment.value();
    } else {
        sch3->deceased = t->IsDeceased() ? 1 : 0;
        sch3->t2091TotalA = totalA;
        sch3->t2091TotalB = totalB;
        // Absent forms pass 0, so that reserves and gifts from a form since removed leave the
        // schedule.
        sch3->reserves1 = t2017 ? t2017->amountOther.value() : 0.0;
        sch3->reserves2 = t2017 ? t2017->amountSmallBusiness.value() : 0.0;
        sch3->giftsOfProperty = t1170 ? t1170->getF67890() : 0.0;
        // Every input above has to be in place before these two calls, and the net figure is read
        // only after both.
        sch3->CalculateBeforeLine193();
        sch3->CalculateTaxableCapGain();
        // The schedule's net figure: the taxable part of a gain, or minus the
        // allowable part of a net loss.
        const double net = isPresent(sch3->netGain) ? sch3->taxableCapitalGains.value() : -sch3->netCapitalLoss;
        const double gains = net + t->sharedCapitalGainAdjustment;
        // A net loss shows as 0 on the line, except for a deceased person, who keeps it. A
        // schedule figure of -1,500 with an adjustment of 400 makes -1,100: the line holds 0 for a
        // living person and -1,100 for a deceased one.
        t->taxableCapitalGains = (!isPresent(gains) && !t->IsDeceased()) ? 0.0 : gains;
        t->mortgageForeclosure = sch3->getMortgageForClosureAndConditionSale();
    }

    auto *wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET);
    if (!wsd1) {
        t->eligibleDividends = 0.0;
        t->taxableDividends = 0.0;
        // The shared interest adjustment does not depend on the worksheet, so it counts in both
        // branches.
        t->interestIncome = t->sharedInterestAdjustment.value();
        t->netPartnershipIncome = 0.0;
        t->carryingCharges = 0.0;
    } else {
        // Runs after the slip and statement blocks have filled the worksheet; the four getters
        // below read its results.
        wsd1->Calculate01();
        t->eligibleDividends = wsd1->getF12010();
        t->taxableDividends = wsd1->getF12000();
        t->interestIncome = wsd1->getInterest() + t->sharedInterestAdjustment;
        t->carryingCharges = wsd1->getCarryingCharges();
    }

    if (auto *t2205 = form<CTaxData_T2205>(FORM_T2205)) {
        t2205->taxYear = "2024";
        t2205->fullName = fullName();
        t2205->sin = sin();
        t2205->spouseSin = t->spouseSin.value();
        t2205->Calculate01();
        // The sign is turned, so a positive taxable amount on T2205 lowers this person's income.
        t->spousalPlanIncome = -t2205->taxableAmount;
        // The person's own RRIF amount counts as pension from age 65 and as other income before
        // that, the same age test as for the T4RSP amounts.
        if (t->GetAge() > 64)
            t->rrifAsPension += t2205->ownRrifAmount;
        else
            t->rrifAsOther += t2205->ownRrifAmount;
    }
}
