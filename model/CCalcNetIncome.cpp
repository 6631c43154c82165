/*
 * Carries one person's T1 from total income through net income to taxable income by feeding T1
 * figures and slip totals into each attached form, calculating it and writing its result back to
 * the T1. run fixes the order: deduction forms first, then CPP, QPP and EI, then the forms that
 * depend on net income. The T1 is the shared state through which the stages talk, so a later form
 * reads what an earlier one has just stored there. Where a form is not attached, its T1 result is
 * mostly set to zero, which keeps a figure from an earlier pass from surviving.
 */
#include "CCalcNetIncome.h"
#include "TaxParams2024.h"
#include "CCalcSettings.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T2222.h"
#include "FormTypes.h"
#include "NumberUtil.h"
#include "STRUCT_SLIPDATA_CALCULATION.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2048.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_SchA_B.h"
#include "TaxData_WS_D1.h"
#include <algorithm>

using P = TaxParams2024;

namespace {
// Months of 2024 the person was alive, counting the month of death as a whole month. A death in
// May 2024 gives 5; an invalid date, or a death in another year, gives 12.
int monthsInYear(const QDate &death)
{
    return death.isValid() && death.year() == 2024 ? death.month() : 12;
}
} // namespace

// Takes the smaller of two limits: the months left after exclusions or death, and the months that
// age allows. With no exclusions or death, a person born in April gets 4 months in the year of
// turning 70 and 8 in the year of turning 18, since contributions start the month after the
// birthday.
int CCalcNetIncome::cppMonths(int age, int birthMonth, const QDate &death, int excluded)
{
    if (age < 18 || age > 70)
        return 0;
    int m = monthsInYear(death);
    // Exclusions and death overlap rather than add up. With 5 months excluded and a death in
    // September this is min(7, 9) = 7, not 4.
    const int a = std::min(12 - excluded, m);
    if (age == 70)
        m = birthMonth;
    else if (age == 18)
        m = 12 - birthMonth;
    // The clamp turns a negative count into 0, as when excluded is above 12.
    return std::clamp(std::min(a, m), 0, 12);
}

// The Quebec counterpart of cppMonths, with the same treatment of exclusions, death and the lower
// age limit. Someone turning 18 in October with nothing excluded gets 12 - 10 = 2 months.
int CCalcNetIncome::qppMonths(int age, int birthMonth, const QDate &death, int excluded)
{
    if (age < 18)
        return 0;
    const int a = std::min(12 - excluded, monthsInYear(death));
    const int r = age == 18 ? std::min(12 - birthMonth, a) : a;
    return std::clamp(r, 0, 12);
}

// Does nothing without a T1. The three helpers fetch the T1 again without testing it, so they rely
// on this check and should be called only after it.
void CCalcNetIncome::run(const STRUCT_SLIPDATA_CALCULATION &s)
{
    TaxData_T1New *t = t1();
    if (!t)
        return;
    // Total income comes first because the helpers read income fields of the T1.
    t->CalculateTotalIncome(true);
    deductionForms(s.dT4Box14);
    t->slipTotalDeduction = s.dT1204Box82 + s.dT1204Box84;
    // The slip totals hold the month counts as doubles, and the casts drop any fraction. The two
    // box 17 totals are passed as one QPP figure.
    pensionPlan(s.dT4Box14, int(s.dT4APBox21Max), int(s.dT4APBox23Max), s.dT4Box17 + s.dT4Box17A);
    netIncomeForms(s);
}

// Handles the deductions that need neither the pension results nor net income. Each form gets its
// inputs before it is calculated, and its result is copied to the T1 straight afterwards.
void CCalcNetIncome::deductionForms(double t4Box14)
{
    TaxData_T1New *t = t1();
    if (auto *sch7 = form<TaxData_Sch7>(FORM_SCH7)) {
        sch7->rrspContribution = t->rrspContribution.value();
        t->rrspDeduction = sch7->Calculate01();
    } else {
        t->rrspDeduction = 0.0;
    }
    if (auto *sch15 = form<TaxData_Sch15>(FORM_SCH15)) {
        sch15->age = t->GetAge();
        t->fhsaDeduction = sch15->Calculate01();
    } else {
        t->fhsaDeduction = 0.0;
    }
    if (auto *t929 = form<TaxData_T929New>(FORM_T929)) {
        double earned = t->employmentIncome + t->otherEmploymentIncome;
        // Employment income is always counted, while these fields enter the sum only if isPresent
        // accepts their value, so a blank one does not distort earned income.
        for (double v : {t->netPartnershipIncome.value(), t->netRental.value(), t->netBusiness.value(),
                         t->netProfessional.value(), t->netCommission.value(), t->netFarming.value(),
                         t->netFishing.value()})
            if (isPresent(v))
                earned += v;
        t929->earnedIncome = earned;
        t929->Calculate01();
        t->disabilitySupportsDeduction = t929->result.value();
    } else {
        t->disabilitySupportsDeduction = 0.0;
    }

    // Summed in a local variable and stored once after the loop. Adding straight to the T1 field
    // would count the moves again on a second pass.
    double moving = t->secondMovingAmount;
    for (CTaxData_Form *f : formsOf(FORM_T1M)) {
        if (auto *m = formCast<TaxData_T1MNew>(f)) {
            m->taxYear = "2024";
            m->lastName = t->lastName.value();
            m->firstName = t->firstName.value();
            m->sin = sin();
            m->Calculate01();
            moving += m->deductedAmount;
        }
    }
    t->movingExpenses = moving;

    // Form T2038 only receives its two exploration credits here; it is not calculated in this
    // method. Without Form T1229 both are cleared, so that credits from a removed form do not
    // remain.
    auto *t2038 = form<TaxData_T2038New>(FORM_T2038);
    if (auto *t1229 = form<CTaxData_T1229>(FORM_T1229)) {
        t1229->Calculate01();
        t->explorationDeduction = t1229->deduction.value();
        if (t2038) {
            t2038->t1229Credit1 = t1229->explorationCredit1.value();
            t2038->t1229Credit2 = t1229->explorationCredit2.value();
        }
        t->t1229Income = t1229->creditAmount3.value();
    } else {
        t->explorationDeduction = 0.0;
        t->t1229Income = 0.0;
        if (t2038) {
            t2038->t1229Credit1 = 0.0;
            t2038->t1229Credit2 = 0.0;
        }
    }

    // Collects expenses from every T777, every TL2 and the RC359 before one assignment to the T1.
    // Results of 1,200, 800 and 300 give employment expenses of 2,300.
    double expenses = 0;
    for (CTaxData_Form *f : formsOf(FORM_T777))
        if (auto *e = formCast<TaxData_T777New>(f)) {
            e->employmentIncomeTotal = t4Box14;
            e->Calculate01();
            expenses += e->getResult();
        }
    for (CTaxData_Form *f : formsOf(FORM_TL2))
        if (auto *e = formCast<TaxData_TL2_New>(f)) {
            e->firstName = t->firstName.value();
            e->lastName = t->lastName.value();
            e->sin = sin();
            e->Calculate01();
            expenses += e->getResult();
        }
    if (auto *rc359 = form<TaxData_RC359>(FORM_RC359)) {
        rc359->jurisdiction = m_p.getProvince();
        rc359->Calculate01();
        expenses += rc359->employmentExpensesPart;
        t->specialTaxes += rc359->tax;
    }
    t->employmentExpenses = expenses;

    if (auto *t1223 = form<CTaxData_T1223>(FORM_T1223)) {
        t1223->lastName = t->lastName.value();
        t1223->firstName = t->firstName.value();
        t1223->taxYear = "2024";
        t1223->sin = sin();
        CString address;
        t->GetFullAddressWithoutPostcode(0, address);
        t1223->address = address;
        t1223->Calculate01();
        t->clergyResidence = t1223->result.value();
    } else {
        t->clergyResidence = 0.0;
    }
}

// Settles EI and the pension plan together. Schedule 13 comes before T2204, which takes its
// result, and CPT20 comes before the plan is chosen, because elected income can by itself make the
// person a contributor. Only then are RC381 and Schedule 8 filled, one of them calculated, and the
// amounts copied to the T1.
void CCalcNetIncome::pensionPlan(double t4Box14, int disabilityMonths, int retirementMonths, double qppTotal)
{
    TaxData_T1New *t = t1();
    double selfA = 0, selfB = 0;
    t->getSelfEmploymentIncomeForCPP(selfA, selfB);

    auto *t2204 = form<TaxData_T2204_New>(FORM_T2204);
    if (auto *sch13 = form<TaxData_Sch13>(FORM_SCH13)) {
        sch13->selfEmploymentIncome = t->netPartnershipIncome + t->netBusiness + t->netProfessional
            + t->netCommission + t->netFarming + t->netFishing;
        sch13->eiEarnings = CFloatField(t->eiSelfEmploymentEarnings + t->eiFishingEarnings);
        sch13->Calculate();
        t->eiSelfEmploymentCredit = sch13->getResult();
        t->eiSelfEmploymentDeduction = sch13->getResult();
        if (t2204) {
            if (t2204->kind == 0)
                t2204->selfEmploymentIncome = m_p.CalculatedSelfEmpIncomeForF5532();
            t2204->sch13Amount = sch13->getResult();
        }
        // Set, not added, so that a second pass gives the same figure.
        t->eiPayableSelfEmployment = sch13->premiums.value();
    } else {
        t->eiSelfEmploymentCredit = 0.0;
        t->eiSelfEmploymentDeduction = 0.0;
        t->eiPayableSelfEmployment = 0.0;
        if (t2204)
            t2204->sch13Amount = 0.0;
    }

    auto *sch8 = form<TaxData_Sch8_14>(FORM_SCH8);
    auto *rc381 = form<TaxData_RC381>(FORM_RC381);
    auto *cpt20 = form<TaxData_CPT20_New>(FORM_CPT20);
    // Schedule 8 is the preferred source of the election month and amount; RC381 is consulted only
    // when there is no Schedule 8.
    if (cpt20) {
        cpt20->lastName = t->lastName.value();
        cpt20->firstName = t->firstName.value();
        CString address;
        t->GetFullAddressWithoutPostcode(0, address);
        cpt20->address = address;
        cpt20->sin = sin();
        cpt20->t1Text = t->telephone.value();
        if (sch8) {
            cpt20->cppField1 = double(sch8->electionMonth);
            cpt20->cppField2 = sch8->electionAmount.value();
        } else if (rc381) {
            cpt20->cppField1 = double(rc381->electionMonth);
            cpt20->cppField2 = rc381->cppInput.value();
        } else {
            cpt20->cppField1 = -100.0;
            cpt20->cppField2 = 0.0;
        }
        cpt20->Calculate();
    }

    const int age = t->GetAge();
    const int birthMonth = t->GetBirthMonth();
    const QDate death = t->deathDate.value();
    const int cppM = cppMonths(age, birthMonth, death, disabilityMonths);
    const int qppM = qppMonths(age, birthMonth, death, disabilityMonths);
    // Starts from the CPP count and is replaced below by the month count of the schedule that
    // matches the chosen plan, if that schedule is attached.
    int months = cppM;
    const int prov = m_p.getProvince();
    // Chooses the plan by province: 1 outside Quebec, 2 in Quebec, provided that plan has at least
    // one month. An indicator that is already 2 is left alone, and with no self-employment or
    // elected income the existing value stays.
    if ((t->HasSelfEmploymentIncome() || (cpt20 && cpt20->hadElectedIncomeToPayCPP())) && t->cppQppIndicator != 2) {
        if (cppM > 0 && prov != PROV_QC)
            t->cppQppIndicator = 1;
        else if (qppM > 0 && prov == PROV_QC)
            t->cppQppIndicator = 2;
    }
    const double cpt20A = cpt20 ? cpt20->employeeContribution.value() : 0.0;
    const double cpt20B = cpt20 ? cpt20->electedIncome.value() : 0.0;
    if (rc381) {
        rc381->cppMonths = cppM;
        rc381->qppMonths = qppM;
        rc381->selfEmploymentA = selfA;
        rc381->selfEmploymentB = selfB;
        rc381->cpt20Amount1 = cpt20A;
        rc381->cpt20Amount2 = cpt20B;
        rc381->age = age;
        rc381->deceased = t->IsDeceased() ? 1 : 0;
        rc381->cpt30Needed = t->isCPT30AnswerNeeded() ? 1 : 0;
        rc381->field372Allowed = t->isField372Allowed(rc381->electionMonth) ? 1 : 0;
        rc381->field374Allowed = t->isField374Allowed(rc381->electionMonth) ? 1 : 0;
        // Must precede the reading of ownMonths, since this call may change the months the form
        // works with.
        rc381->mockCPPQPPMonthIfNeeded();
        if (t->cppQppIndicator == 2)
            months = rc381->ownMonths;
    }
    if (sch8) {
        sch8->cppMonths = cppM;
        sch8->qppMonths = qppM;
        sch8->selfEmploymentA = selfA;
        sch8->selfEmploymentB = selfB;
        sch8->cpt20Amount1 = cpt20A;
        sch8->cpt20Amount2 = cpt20B;
        sch8->age = age;
        sch8->deceased = t->IsDeceased() ? 1 : 0;
        sch8->cpt30Needed = t->isCPT30AnswerNeeded() ? 1 : 0;
        sch8->field372Allowed = t->isField372Allowed(sch8->electionMonth) ? 1 : 0;
        sch8->field374Allowed = t->isField374Allowed(sch8->electionMonth) ? 1 : 0;
        sch8->workingBeneficiary = t->workingBeneficiary.value();
        // These inputs are filled only for a working beneficiary; otherwise Schedule 8 keeps what
        // it holds. With 4 disability months the beneficiary months are 8.
        if (t->workingBeneficiary != 0) {
            sch8->beneficiaryMonths = 12 - disabilityMonths;
            sch8->slipMonths2 = retirementMonths;
            sch8->t4EmploymentTotal = t4Box14;
            sch8->bill51AmountK = t->getBill51AmountK();
        }
        sch8->mockCPPQPPMonthIfNeeded();
        if (t->cppQppIndicator == 1)
            months = sch8->ownMonths;
    }
    t->cppMonths = months;

    // Cleared up front because the schedules hand their amounts to the T1 only if the indicator
    // matches an attached form. When neither matches, these fields stay at zero instead of showing
    // an earlier pass.
    for (CFloatField *f : {&t->cppEmploymentCredit, &t->cppSelfEmploymentCredit, &t->cppEnhancedDeduction,
                           &t->cppSelfEmploymentDeduction, &t->cppEnhancedEmployment, &t->cpp2Employment,
                           &t->cppPayableSelfEmployment})
        *f = 0.0;
    // Only one of the two schedules is calculated, and RC381 takes precedence when both are
    // attached. Its inputs must already be in place from the blocks above.
    if (rc381) {
        rc381->cppInput = m_p.getF50329(rc381->cppBaseAmount);
        rc381->qppInput = m_p.getF50339(rc381->qppBaseAmount);
        rc381->Calculate01();
    } else if (sch8) {
        sch8->cppInput = m_p.getF50339(sch8->pensionableEarnings);
        sch8->Calculate01();
    }

    if (t2204) {
        t2204->Calculate();
        t->eiOverpayment = t2204->eiOverpayment.value();
        // Premiums for the credit exclude both the PPIP part and what will be refunded. Deductions
        // of 1,200 with 150 of PPIP and an overpayment of 50 leave 1,000, and a negative result
        // becomes 0.
        t->eiPremiums = std::max(0.0, t2204->premiumsDeducted - t2204->ppipPremiums - t2204->eiOverpayment);
    } else {
        t->eiOverpayment = 0.0;
        t->eiPremiums = 0.0;
    }
    t->cppOverpayment = 0.0;
    // The indicator decides which schedule reports to the T1. If its form is missing, the
    // overpayment stays at the zero set just before.
    if (t->cppQppIndicator == 2 && rc381) {
        rc381->getCPPRelatedAmounts(t);
        t->cppOverpayment = rc381->overpayment.value();
    } else if (t->cppQppIndicator == 1 && sch8) {
        sch8->getCPPRelatedAmounts(t);
        t->cppOverpayment = sch8->overpayment.value();
    }
    // Comes after both overpayments are set, or they would be written back. The EI premiums above
    // remain reduced by the T2204 overpayment.
    if (t->IsBankrupt()) {
        t->cppOverpayment = 0.0;
        t->eiOverpayment = 0.0;
    }
    // Becomes 1 only when there is no QPP amount on the slips and the province is not Quebec.
    t->noQppFlag = (isPresent(qppTotal) || prov == PROV_QC) ? 0 : 1;
}

// Net income is built in stages, because several forms need a partial figure and then change the
// next one. Split income and pension adjustments come first, then child care, then the benefit
// repayment, and finally the deductions between net and taxable income. Moving a block can make a
// form read a figure from the previous pass.
void CCalcNetIncome::netIncomeForms(const STRUCT_SLIPDATA_CALCULATION &slips)
{
    TaxData_T1New *t = t1();
    m_p.CalculateT2209Adjust15Percent();

    auto *t1206 = form<TaxData_T1206New>(FORM_T1206);
    if (t1206) {
        // Net income with this pass's deductions so far (the T1's line 23600
        // itself is settled at the end of the step).
        t1206->netIncome = t->CalculateNetIncomeAfterCCT(false);
        t1206->t1Amount1 = t->taxableDividends.value();
        t1206->t1Amount2 = t->netPartnershipIncome.value();
        t1206->CalculateTOSI();
        t->adjustedNetIncome = t1206->adjustedNetIncome.value();
        t->splitIncome2 = t1206->secondSplitIncome.value();
        t->splitIncome = t1206->splitIncome.value();
    } else {
        t->adjustedNetIncome = t->netIncome.value();
        t->splitIncome2 = 0.0;
        t->splitIncome = 0.0;
    }
    t->spouseTotal = t->spouseNetIncome + t->spouseSplitIncome;
    // Converts tax on split income at the top rate into the income that would bear the same tax at
    // the lowest rate. With rates of 33% and 15%, 1,000 becomes 2,200.
    t->spouseTaxEquivalent = div(t->spouseSplitIncome * P::kTopRate, P::kLowestRate, 0);

    if (auto *t746 = form<TaxData_T746New>(FORM_T746)) {
        t746->Calculate01();
        t->t746Amount = t746->result.value();
    } else {
        t->t746Amount = 0.0;
    }

    auto *sch7 = form<TaxData_Sch7>(FORM_SCH7);
    t->rc267Amount = 0.0;
    t->rc268Amount = 0.0;
    t->rc269Amount = 0.0;
    t->rc269Credit = 0.0;
    if (auto *rc267 = form<TaxData_RC267New>(FORM_RC267)) {
        rc267->Calculate();
        t->pensionAdjustment += rc267->pensionAdjustment;
        t->rc267Amount = rc267->deduction.value();
    }
    if (auto *rc268 = form<TaxData_RC268New>(FORM_RC268)) {
        // The limit was worked out when deductionForms calculated Schedule 7; without that
        // schedule the room is zero.
        rc268->rrspRoom = sch7 ? sch7->deductionLimit.value() : 0.0;
        rc268->Calculate();
        t->pensionAdjustment += rc268->pensionAdjustment;
        t->rc268Amount = rc268->deduction.value();
    }
    if (auto *rc269 = form<TaxData_RC269>(FORM_RC269)) {
        rc269->t4Box26Total = slips.dT4Box26;
        // Both CPP amounts are results of pensionPlan, so RC269 depends on that stage having
        // finished.
        rc269->cppAmount1 = t->cppEmploymentCredit.value();
        rc269->cppAmount2 = t->cppEnhancedDeduction.value();
        rc269->Calculate01();
        t->pensionAdjustment += rc269->pensionAdjustment;
        t->rc269Amount = rc269->deduction.value();
        t->rc269Credit = rc269->creditAmount.value();
    }

    t->CalculateNetIncomeBeforeF21700();
    t->rateField = 50.0;
    t->CalculateNetIncomeBeforeCCT();

    auto *t778 = form<TaxData_T778New>(FORM_T778);
    if (t778) {
        // Child care and the benefit repayment are added back so that the form's limit does not
        // depend on the deduction it is about to produce. A net income of 60,000 after 5,000 of
        // child care and 1,000 of repayment enters as 66,000.
        t778->netIncome = t->CalculateNetIncomeAfterCCT(false) + t->childCareDeduction + t->socialBenefitsRepayment;
        t778->earnedIncome = m_p.CalculatedEarnedIncomeForT778();
        t778->Calculate01();
        t->childCareDeduction = t778->childCareDeduction.value();
    } else {
        t->childCareDeduction = 0.0;
    }

    // Has to follow T778, so that the new child care deduction is reflected in the figure the
    // federal worksheet takes next.
    t->CalculateNetIncomeBeforeF23500();

    if (auto *wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET)) {
        // A non-resident's OAS recovery is measured against net world income
        // (Income Tax Act s. 180.2(1), "adjusted income" as if resident in
        // Canada all year: Schedule A), not against line 23400 alone; the EI
        // repayment keeps line 23400.
        auto *schAB = form<TaxData_SchA_B>(FORM_SCH_AB);
        wsd1->netIncomeBefore23500 = t->netIncomeBeforeAdjustments.value();
        wsd1->worldIncomeBeyondReturn = schAB ? schAB->incomeNotOnReturn() : 0.0;
        wsd1->oasPension = t->oasPension.value();
        wsd1->netFederalSupplements = t->netFederalSupplements.value();
        wsd1->eiBenefits = t->eiBenefits.value();
        wsd1->uccbIncome = t->uccbIncome.value();
        wsd1->rdspIncome = t->rdspIncome.value();
        wsd1->uccbRepayment = t->uccbRepayment.value();
        wsd1->splitIncome = t->splitIncome.value();
        wsd1->spouseNetIncome = t->spouseNetIncome.value();
        wsd1->spouseSplitIncome = t->spouseSplitIncome.value();
        wsd1->CalculateF23500();
        t->socialBenefitsRepayment = wsd1->getF23500();
    } else {
        t->socialBenefitsRepayment = 0.0;
    }

    // Settles net income now that the repayment is known. T936, T2222 and the taxable income step
    // come after it for that reason.
    t->CalculateNetIncomeAfterCCT(true);
    // Without Form T1206 the adjusted net income is this pass's net income,
    // not the figure the T1 held before its deductions were settled.
    if (!t1206)
        t->adjustedNetIncome = t->netIncome.value();
    m_p._calculateT2203BusiIncome();

    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    if (auto *t936 = form<TaxData_T936New>(FORM_T936)) {
        t936->schedule3Gains = sch3 ? sch3->taxableCapitalGains.value() : 0.0;
        const double rental = t->netRental;
        const double partnership = t->netPartnershipIncome;
        // The form takes losses and income as separate positive amounts. A rental result of -3,000
        // becomes a loss of 3,000 and an income of 0.
        t936->netRentalLoss = rental < 0 ? -rental : 0.0;
        t936->netRentalIncome = rental > 0 ? rental : 0.0;
        t936->netPartnershipLoss = partnership < 0 ? -partnership : 0.0;
        t936->netPartnershipIncome = partnership > 0 ? partnership : 0.0;
        // Only a negative exploration deduction counts, at half its size: -400 gives 200, and zero
        // or a positive value gives 0.
        t936->explorationExpenses = t->explorationDeduction < 0 ? -t->explorationDeduction * 0.5 : 0.0;
        t936->taxableDividends = t->taxableDividends + t->interestIncome;
        t936->Calculate01();
    }

    auto *t691 = form<TaxData_T691New>(FORM_T691);
    // T691 is not calculated here; its two option amounts are added as they stand.
    t->t691Sum = t691 ? t691->optionAmount1 + t691->optionAmount2 : 0.0;

    auto *wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET);
    if (wsd1) {
        wsd1->CalculateF24901();
        t->line24901 = wsd1->f24901.value();
    } else {
        t->line24901 = 0.0;
    }
    if (auto *t2048 = form<TaxData_T2048>(FORM_T2048)) {
        t2048->taxableCapitalGains = t->taxableCapitalGains.value();
        t2048->Calculate01();
        t->t2048Deduction = t2048->result.value();
    } else {
        t->t2048Deduction = 0.0;
    }
    if (auto *t657 = form<TaxData_T657New>(FORM_T657)) {
        t657->netTaxableGains = sch3 ? sch3->taxableCapitalGains.value() : 0.0;
        auto *t2017 = form<TaxData_T2017New>(FORM_T2017);
        t657->reservesIncluded = t2017 ? t2017->amountSmallBusiness.value() : 0.0;
        auto *t936 = form<TaxData_T936New>(FORM_T936);
        // Uses the cumulative net investment loss that T936 produced above, so T936 must be
        // calculated before T657. Without T936 the loss is taken as zero.
        t657->cnil = t936 ? t936->cnil.value() : 0.0;
        t657->t1Amount1 = t->netCapitalLosses.value();
        t657->t1Amount2 = t->businessInvestmentLoss.value();
        t657->Calculate01();
        t->capitalGainsDeduction = t657->deduction.value();
    } else {
        t->capitalGainsDeduction = 0.0;
    }
    if (auto *t2222 = form<CTaxData_T2222>(FORM_T2222)) {
        t2222->netIncome = t->netIncome.value();
        t2222->Calculate01();
        t->northernDeduction = t2222->result.value();
    } else {
        t->northernDeduction = 0.0;
    }
    // Comes last, after the deductions above have been stored or cleared on the T1.
    t->CalculateTaxableIncome(true);
}
