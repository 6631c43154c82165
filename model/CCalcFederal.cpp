#include "CCalcFederal.h"
#include "CTaxData_T1219.h"
#include "FormTypes.h"
#include "NumberUtil.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T90.h"
#include "TaxData_WS_D1.h"
#include "TaxParams2024.h"
#include <algorithm>

using P = TaxParams2024;

void CCalcFederal::step3()
{
    TaxData_T1New *t = t1();
    if (!t)
        return;
    // The spouse's figures of step 2 as the exchange after that step brought
    // them in this pass.
    t->spouseTotal = t->spouseNetIncome + t->spouseSplitIncome;
    t->spouseTaxEquivalent = div(t->spouseSplitIncome * P::kTopRate, P::kLowestRate, 0);
    if (auto *wsd1 = form<TaxData_WS_D1>(FORM_FED_WORKSHEET)) {
        wsd1->spouseNetIncome = t->spouseNetIncome.value();
        wsd1->spouseSplitIncome = t->spouseSplitIncome.value();
    }

    t->daysInYear = m_p.getDaysInYear();
    t->bankruptDays = m_p.getBankruptDays();
    t->daysInCanada = m_p.getDaysInCanada();
    t->daysInCanada2 = m_p.getDaysInCanada();
    t->daysForCredits = std::min(m_p.getBankruptDays(), m_p.getDaysInCanada());

    if (auto *sch5 = form<TaxData_Sch5>(FORM_SCH5)) {
        sch5->daysMin = t->daysForCredits.value();
        sch5->daysInCanada = t->daysInCanada.value();
        sch5->bankruptDays = t->bankruptDays.value();
        sch5->daysInYear = t->daysInYear.value();
        sch5->t1Amount = t->netIncome.value();
        sch5->maritalChange = t->HasMaritalChange() ? 1 : 0;
        sch5->t1Copy = t->schedule5Copy.value();
        sch5->hasSpouse = t->HasSpouse() ? 1 : 0;
        sch5->canClaimSpouse = t->CanClaimSpouse() ? 1 : 0;
        sch5->spouseNetForCredit = t->getSpouseNetIncForSpouseCredit(true);
        sch5->t1Value = t->basicPersonalAmount.value();
        sch5->Calculate01();
        t->eligibleDependantAmount = sch5->eligibleDependantAmount.value();
        t->caregiverAmount = sch5->caregiverAmount.value();
        t->caregiverOtherAmount = sch5->caregiverOther.value();
    } else {
        t->eligibleDependantAmount = 0.0;
        t->caregiverAmount = 0.0;
        t->caregiverOtherAmount = 0.0;
    }

    if (auto *sch11 = form<TaxData_Sch11>(FORM_SCH11)) {
        // The tax on this pass's taxable income (step 4 works it out again).
        t->CalculateFedTax1stStep();
        sch11->taxFigure = t->taxOnTaxableIncome.value();
        // The figure of the previous pass decides which rule applies.
        double income = sch11->incomeFigure <= 55867 + kPresentAmount ? t->taxableIncome.value()
                                                              : sch11->taxFigure / P::kLowestRate;
        if (m_p.GetFormData(FORM_T1206, false))
            income += t->splitIncome2;
        sch11->incomeFigure = std::max(0.0, income);
        sch11->recalcFlag = 0;
        sch11->creditsBeforeTuition = t->CreditAmountsBeforeTuition();
        sch11->Calculate01();
        t->tuitionAmount = sch11->tuitionClaimed.value();
        t->tuitionOther = sch11->transferAmount.value();
    } else {
        t->tuitionAmount = 0.0;
        t->tuitionOther = 0.0;
    }

    if (auto *sch12 = form<TaxData_Sch12_2016>(FORM_SCH12_2016)) {
        sch12->Calculate01();
        t->homeAccessibility = sch12->result.value();
    } else {
        t->homeAccessibility = 0.0;
    }

    if (auto *sch2 = form<TaxData_Sch2>(FORM_SCH2)) {
        double second = 0;
        sch2->spouseTaxFigure = TaxData_T1New::m_taxStairs.CalcAlgoForSpouseF260S2(t->spouseTaxableIncome, second);
        sch2->spouseTaxSecond = second;
        sch2->spouse65 = t->IsSpouseAgeNotUnder65() ? 1 : 0;
        sch2->spouse18 = t->IsSpouseAgeNotUnder18() ? 1 : 0;
        sch2->canClaim = t->canClaimSch2() ? 1 : 0;
    }
}

// A pension-splitting election, a spouse on the T1, or a spouse claimed on Schedule 5.
bool CCalcFederal::spouseRelated() const
{
    TaxData_T1New *t = t1();
    if (m_p.HasForm(FORM_T1032) || t->HasSpouse())
        return true;
    auto *sch5 = form<TaxData_Sch5>(FORM_SCH5);
    return t->CanClaimSpouse() && sch5 && sch5->spouseClaimFlag != 0;
}

void CCalcFederal::step4()
{
    TaxData_T1New *t = t1();
    if (!t)
        return;
    credits();
    federalTax();
    workingIncome();
}

void CCalcFederal::credits()
{
    TaxData_T1New *t = t1();
    const int year = t->daysInYear > 0 ? int(t->daysInYear) : 366;
    if (auto *sch2 = form<TaxData_Sch2>(FORM_SCH2)) {
        const bool allow = t->canClaimSch2() && sch2->spouse65 != 0;
        sch2->daysInYear = t->daysInYear.value();
        sch2->daysInCanada = t->daysInCanada.value();
        sch2->spouseAgeAmount = TaxData_T1New::CalculateAgeAmount(allow, t->getSpouseNetIncForSpouseCredit(false),
                                                                  year, year, P::kAgeAmount, P::kAgeThreshold, P::kAgeReductionRate);
        if (t->canNotOverwriteSpouseAgeAmount())
            sch2->useCalculatedAgeAmount = 0;
        const double result = sch2->Calculate01();
        t->transferredFromSpouse = result * t->bankruptDays / year;
    } else {
        t->transferredFromSpouse = 0.0;
    }

    if (auto *sch9 = form<TaxData_Sch9>(FORM_SCH9)) {
        sch9->netIncome = t->netIncome.value();
        sch9->deceased = t->IsDeceased() ? 1 : 0;
        sch9->taxableIncome = t->taxableIncome.value();
        t->donationCredit = sch9->Calculate01();
    } else {
        t->donationCredit = 0.0;
    }

    t->deceasedCopy = t->IsDeceased() ? 1 : 0;
    t->under18Copy = t->IsAgeUnder18() ? 1 : 0;
    t->spouseRelatedCopy = spouseRelated() ? 1 : 0;
    t->taxableDividendsCopy = t->taxableDividends.value();
    t->eligibleDividendsCopy = t->eligibleDividends.value();
    t->netIncomeCopy = t->netIncome.value();
    t->taxableIncomeCopy = t->taxableIncome.value();
    auto *sch5 = form<TaxData_Sch5>(FORM_SCH5);
    t->spouseAmount = sch5 ? sch5->spouseAmount.value() : 0.0;

    t->CalculateLine314ByWorkSheet();
    m_p._calculateT1032_step2();
    t->canadaEmploymentBase = t->employmentIncome + t->otherEmploymentIncome;
    t->CalculateField350AndField410_414();
}

void CCalcFederal::federalTax()
{
    TaxData_T1New *t = t1();
    auto *schAB = form<TaxData_SchA_B>(FORM_SCH_AB);
    if (schAB) {
        schAB->netIncome = t->netIncome.value();
        schAB->CalculateSchA();
        t->worldNetIncome = schAB->worldNetIncome.value();
    } else {
        t->worldNetIncome = 0.0;
    }

    // Section 217 election (Schedule C): the eligible income of part 1, and
    // part 2's tax on taxable income at the rate of the greater of taxable
    // income and net world income, added to the federal tax.
    auto *schC = form<TaxData_SchC>(FORM_SCH_C);
    if (schC) {
        schC->oasPension = t->oasPension.value();
        schC->cppBenefits = t->cppBenefits.value();
        schC->pensionIncome = t->otherPensions.value();
        schC->rrspIncome = t->rrspIncome.value();
        schC->otherIncome = t->otherIncome.value();
        schC->CalculatePart1();
        schC->worldIncome = schAB ? schAB->worldNetIncome.value() : 0.0;
        schC->taxableIncome = t->taxableIncome.value();
        schC->CalculatePart2();
        t->section217Adjustment = schC->result.value();
        // The NR4 tax on the elected income is on line 43700 through the
        // slips; returns saved before kept Schedule C's figure here as well.
        t->taxDeductedOther = 0.0;
    } else {
        t->section217Adjustment = 0.0;
    }

    auto *t1206 = form<TaxData_T1206New>(FORM_T1206);
    t->CalculateFedTax1stStep();
    t->splitIncomeTax = t1206 ? t1206->federalResult.value() : 0.0;
    t->CalculateField404();
    auto *t1212 = form<TaxData_T1212New>(FORM_T1212);
    t->t1212Amount = t1212 ? t1212->getF67910() : 0.0;

    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    auto *t691 = minimumTaxForm();
    if (t691) {
        t691->CalculateToLine65andMinitaxCarryOverAndLine102();
        t->minimumTaxCarryOver = t691->minimumTaxCarryOver.value();
    }

    if (schAB) {
        schAB->netIncome = t->netIncome.value();
        // Only the student's own claim (line 32300): a transfer to a parent or
        // spouse and an amount transferred from a child (line 32400) are not
        // allowed below 90%.
        schAB->tuitionCredits = t->tuitionAmount.value();
        schAB->donationCredit = t->donationCredit.value();
        schAB->totalCredits = t->totalNonRefundableCredits.value();
        schAB->sevenCredits = t->NonResidentCreditBaseAmounts();
        schAB->schCResult = schC ? schC->eligibleIncome.value() : 0.0;
        schAB->linesNotWith217 = t->volunteerFirefighter + t->searchRescue + t->homeBuyersAmount
            + t->adoptionExpenses + t->studentLoanInterest;
        schAB->CalculateSchB();
        t->allowedCredits = schAB->isF350MaybeRate90() ? t->totalNonRefundableCredits.value()
                                                        : schAB->GetF350CaculatedUnderRate90();
    }

    t->CalculateField429AndNonResiSurTax();
    t->basicFederalTaxCopy = t->basicFederalTax.value();
    auto *t2203 = form<TaxData_T2203>(FORM_T2203);
    if (t2203) {
        t2203->basicFederalTax = t->basicFederalTax.value();
        t2203->t1206Amount = t1206 ? t1206->federalResult.value() : 0.0;
        t2203->CalculatePage2();
    }
    t->basicFederalTaxProv = t->basicFederalTax.value();
    if (m_p.getProvince() == PROV_QC && t691 && isPresent(t691->minimumTax))
        t->basicFederalTaxProv = t691->minimumTax.value();
    if (!t2203)
        t->CalculateLine440ByWorkSheet();
    else
        t->line440 = t2203->line440Amount.value();

    m_p.CalculateT2209FedPart();
    m_p.getProvMgrs().CalcLoggingCredit(t);

    auto *t2038 = form<TaxData_T2038New>(FORM_T2038);
    if (t2038) {
        t2038->CalculateToLineC();
        t->t2038LineC = t2038->lineC.value();
    }
    t->CalculateField406();
    if (t2038)
        t2038->CalculateToLineD(t->basicFederalTax, t->federalTaxAfterForeign, t->politicalCredit);
    if (t691) {
        // The credits the T1 finally allows (after Schedule B's test).
        t691->basicCredits = t->allowedCredits.value();
        t691->donationCredit = t->donationCredit.value();
        t691->regularTax = t->federalTaxAfterForeign.value();
        t691->CalculateToLine95();
    }
    const bool minimumTax = t691 && isPresent(t691->minimumTax);
    t->minimumTaxAmount = t691 ? t691->minimumTax.value() : 0.0;
    if (t2038) {
        t2038->minimumTaxFigure = t691 ? t691->minimumTax.value() : 0.0;
        t2038->CalculateToEnd(minimumTax);
        t->t2038Result1 = t2038->credit.value();
        t->t2038Result2 = t2038->refundable.value();
        t->investmentTaxCredit = t2038->credit.value();
        t->itcRefund = t2038->refundable.value();
    } else {
        t->t2038Result1 = 0.0;
        t->t2038Result2 = 0.0;
    }
    t->CalculateField417(minimumTax);

    if (t1206) {
        t1206->CalculateFederal();
        t->splitIncomeCalculated = 1;
        t->splitIncomeTax = t1206->federalResult.value();
    } else {
        t->splitIncomeCalculated = 0;
        t->splitIncomeTax = 0.0;
    }
    if (t691) {
        t691->regularTax = t->line41700.value();
        t691->CalculateToEnd();
        t->t691Needed = (isNonZero(t691->minimumTax) && isNonZero(t691->additionalTax)) ? 1.0 : 0.0;
    }

    if (auto *t1172 = form<TaxData_T1172New>(FORM_T1172)) {
        t1172->jurisdiction = m_p.getProvince();
        t1172->firstName = t->firstName.value();
        t1172->lastName = t->lastName.value();
        CString address;
        t->GetFullAddressWithoutPostcode(0, address);
        t1172->address = address;
        t1172->sin = sin();
        t1172->Calculate01();
        t->specialTaxes += t1172->exemptElection != 0 ? 0.0 : t1172->federalTax.value();
    }
    t->CalculateFedTax();

    std::list<TaxData_T2209_2036 *> t2209s;
    m_p.PrepareT2209List(t2209s);
    m_p.getProvMgrs().CalcProvTax_BeforeExchData(
        t, form<TaxData_Sch2>(FORM_SCH2), sch3, form<TaxData_WS_D1>(FORM_FED_WORKSHEET), form<TaxData_Sch5>(FORM_SCH5),
        form<TaxData_Sch9>(FORM_SCH9), form<TaxData_Sch11>(FORM_SCH11), t1206, t2209s, t691,
        form<CTaxData_T1219>(FORM_T1219));
}

TaxData_T691New *CCalcFederal::minimumTaxForm()
{
    TaxData_T1New *t = t1();
    auto *sch3 = form<TaxData_Sch3>(FORM_SCH3);
    auto *t1170 = form<TaxData_T1170>(FORM_T1170);
    const double gains = sch3 ? std::max(0.0, sch3->taxableCapitalGains.value()) : 0.0;
    const double cppDeductions = t->cppSelfEmploymentDeduction + t->cppEnhancedDeduction;
    const double addBacks = P::kMinTaxDeductionShareAddedBack * std::max(0.0, t->carryingCharges.value())
        + std::max(0.0, -t->netPartnershipIncome) + t->line24901 + t->t2048Deduction
        + (t1170 ? t1170->feedT691Line24() : 0.0);
    auto *t691 = form<TaxData_T691New>(FORM_T691);
    if (!t691) {
        // The income the minimum tax is figured on, before the dividend
        // gross-up is taken off: below the exemption no minimum tax can arise.
        const double untaxedGains = gains * (P::kMinTaxCapitalGainsInclusion / P::kCapitalGainsInclusion - 1.0);
        const double most = t->taxableIncome + addBacks + untaxedGains + t->securityOptionsDeduction
            + P::kMinTaxDeductionShareAddedBack * std::max(0.0, cppDeductions);
        if (most <= P::kMinTaxExemption)
            return nullptr;
        ensure(FORM_T691);
        t691 = form<TaxData_T691New>(FORM_T691);
        if (!t691)
            return nullptr;
    }
    t691->taxableIncome = t->taxableIncome.value();
    t691->addBacks = P::cents(addBacks);
    t691->capitalGainsAddBack = gains;
    t691->optionDeduction = t->securityOptionsDeduction.value();
    t691->cppDeductions = P::cents(cppDeductions);
    // Actual dividends: the gross-up comes off.
    const double other = std::max(0.0, t->taxableDividends - t->eligibleDividends);
    const double eligible = std::max(0.0, t->eligibleDividends.value());
    t691->dividendGrossUpBack = P::cents(other * P::kOtherGrossUp / (1.0 + P::kOtherGrossUp)
                                         + eligible * P::kEligibleGrossUp / (1.0 + P::kEligibleGrossUp));
    t691->basicCredits = t->totalNonRefundableCredits.value();
    t691->donationCredit = t->donationCredit.value();
    t691->regularTax = t->federalTax.value();
    t691->matchingAmount = 0.0;
    return t691;
}

void CCalcFederal::workingIncome()
{
    TaxData_T1New *t = t1();
    const double selfEmployment = m_p.CalculatedSelfEmpIncomeForF5532();
    t->selfEmpForSch6 = selfEmployment;
    t->f5532ForRefMedSupp = m_p.CalcF5532ForSch6OrRefMedSupp(selfEmployment);
    auto *sch6 = form<TaxData_Sch6>(FORM_SCH6);
    if (sch6) {
        sch6->t1Flag1 = t->HasSpouse() ? 1 : 0;
        sch6->t1Flag2 = t->IsDisabled() ? 1 : 0;
        sch6->t1Int = t->maritalStatus.value();
        sch6->workingIncome = t->employmentIncome + t->otherEmploymentIncome;
        sch6->scholarships = t->scholarshipIncome.value();
        sch6->selfEmployment = selfEmployment;
        sch6->netIncomeSelf = t->adjustedNetIncome - t->uccbIncome;
        sch6->netIncomeSpouse = t->spouseTotal - t->spouseBenefitIncome;
        sch6->addedBack = t->uccbRepayment + t->otherDeductions + t->spouseAddedBack + t->spouseOtherDeductions;
        sch6->benefitIncome = t->uccbIncome + t->rdspIncome + t->spouseBenefitIncome + t->spouseRdspIncome;
        sch6->exemptIncome1 = t->exemptIncome.value();
        sch6->exemptIncome2 = t->exemptIncome.value();
    }
    if (auto *t90 = form<TaxData_T90>(FORM_T90)) {
        t->exemptIncomeFlag = 1;
        t90->Calculate01();
        if (sch6) {
            sch6->exemptIncome1 += t90->workingIncomeAmount;
            sch6->exemptIncome2 += t90->netIncomeAmount;
        }
    }
}
