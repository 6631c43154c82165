/*
 * Fills a person's T1 summary form from the other forms of the return, so the summary holds copies
 * and estimates rather than amounts of its own. The run starts by sharing the password, copies the
 * T1 through fromT1, then adds benefit estimates, carry-forwards and the amounts of the schedules.
 * The provincial part is emptied and handed to the province managers, and the summary's own
 * calculation comes last because it works on the fields filled before it. The source forms have to
 * be calculated beforehand, since their stored values are taken as they stand. A form the person
 * lacks gives zeros or empty text in its part of the summary.
 */
#include "CSummaryUpdate.h"
#include <utility>
#include "CBenefitEstimates.h"
#include "CClock.h"
#include "CTaxData_T1DD.h"
#include "DependantInfoStruct.h"
#include "FormCast.h"
#include "FormTypes.h"
#include "TaxData_Benefit_CAI.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include <algorithm>
#include <cmath>


// Looks the form up through the const overload of singleForm, while the pointer handed back still
// allows the form to be written. Being given the person explicitly, it also serves for the spouse
// in run.
CTaxData_Form *CSummaryUpdate::singleOf(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return std::as_const(p).singleForm(type);
}

CTaxData_Form *CSummaryUpdate::single(ENUMTYPE_FORM type) const
{
    return singleOf(m_p, type);
}

// Takes 18% of earned income, caps it at 32,490 and subtracts the pension adjustment, with a floor
// of zero at both ends. Earned income of 50,000 and an adjustment of 2,000 give 9,000 - 2,000 =
// 7,000. From 180,500 upwards the cap applies, and a net loss counts as no income rather than as a
// negative limit.
double CSummaryUpdate::rrspLimit(double earnedIncome, double pensionAdjustment)
{
    const double e = std::max(0.0, earnedIncome);
    return std::max(0.0, std::min(e * 0.18, 32490.0) - pensionAdjustment);
}

// Set first only for the person whose change started the calculation; otherwise the password typed
// on the other summary would be overwritten by this one's. The other person may be null, and is
// used for nothing but the password.
void CSummaryUpdate::run(bool first, IndividualTaxData *other)
{
    auto *ks = formCast<TaxData_T1KSNew>(single(FORM_T1_SUMMARY));
    // Without a summary form there is nowhere to write, so the run ends here and the passwords
    // stay as they are too.
    if (!ks)
        return;

    // The file password is typed on the summary of the person whose change
    // started the calculation and shared by both spouses.
    if (first) {
        m_p.m_strPassword = ks->password.value();
        if (other) {
            other->m_strPassword = ks->password.value();
            // The spouse may have no summary form; the password is then held only in the spouse's
            // own data.
            if (auto *oks = formCast<TaxData_T1KSNew>(singleOf(*other, FORM_T1_SUMMARY)))
                oks->password = ks->password.value();
        }
    }

    // Each of these is null when the person lacks the form, so test the pointer before reading
    // through it.
    auto *t = formCast<TaxData_T1New>(single(FORM_T1));
    auto *t1a = formCast<TaxData_T1ANew>(single(FORM_T1A));
    auto *sch3 = formCast<TaxData_Sch3>(single(FORM_SCH3));
    auto *sch5 = formCast<TaxData_Sch5>(single(FORM_SCH5));
    if (!t)
        ks->resetT1Part();
    else
        fromT1(ks, t);

    // Capital loss carried forward.
    ks->capitalLossCarryForward = 0.0;
    // Schedule 3 has to exist for any carry-forward to appear. The T1A's figure then takes
    // precedence, and the schedule's own net capital loss is used only when there is no T1A and no
    // net gain is present.
    if (sch3) {
        if (t1a)
            ks->capitalLossCarryForward = t1a->carryForward.value();
        else if (!isPresent(sch3->netGain))
            ks->capitalLossCarryForward = sch3->netCapitalLoss.value();
    }

    DependantInfoStruct *deps = m_p.getDependants();
    if (t) {
        // Canada child benefit on the family's adjusted net income.
        double income = t->netIncome + t->otherDeductions - t->rdspIncome;
        // The spouse's amounts are read from this person's T1, not from the spouse's return. With
        // 60,000 net income, 1,000 other deductions and 500 RDSP income the person counts for
        // 60,500; a spouse with 30,000 net income and nothing else brings the family to 90,500.
        if (t->HasSpouse())
            income += t->spouseNetIncome + t->spouseOtherDeductions - t->spouseRdspIncome;
        ks->ccbAmount2 = 0.0;
        ks->ccbAmount3 = 0.0;
        ks->ccbAmount4 = 0.0;
        // A person without a dependants record counts as having no children in each of the three
        // groups.
        const int under6 = deps ? deps->GetDepChildrenNumberBetweenAges(0, 5) : 0;
        const int from6 = deps ? deps->GetDepChildrenNumberBetweenAges(6, 17) : 0;
        const int infirm = deps ? deps->GetInfirmDependentNumberUnderAge18() : 0;
        // A non-zero ccbOwnEntry switches the estimate off and leaves the amount at zero.
        ks->ccbAmount = ks->ccbOwnEntry == 0
            ? CBenefitEstimates::CalculateCCB2016(m_p.getProvince(), under6, from6, infirm, income)
            : 0.0;

        // Climate action incentive.
        if (t->isEligibleForCAI() && ks->caiFlag != 0) {
            // A temporary form, used only as a calculator: it is filled here, calculated once and
            // discarded, and is not added to the person's return.
            TaxData_Benefit_CAI cai;
            cai.mainProvince = int(t->getMainTaxProvince());
            // An answer of 0 is the one that counts as yes, here and for the residence question
            // below.
            cai.spouse = t->HasSpouse() && t->caiSpouseAnswer == 0;
            // Claimed only when no spouse is, so the two can't both apply.
            cai.eligibleDependant = !cai.spouse && sch5 && sch5->eligibleDependantCount > 0;
            // The eligible dependant is already claimed separately, so one child is taken off to
            // avoid counting that child twice: three children give two here.
            cai.children = (deps ? deps->GetDepNumberBornAfter(2005) : 0) - (cai.eligibleDependant ? 1 : 0);
            // Prince Edward Island never gets the rural flag, whatever the residence answer.
            cai.rural = m_p.getProvince() != PROV_PE && t->caiResidenceAnswer == 0;
            cai.age = t->GetAge();
            ks->caiAmount = cai.Calculate01();
        } else {
            ks->caiAmount = 0.0;
        }
    }
    // Called with or without a T1, unlike the two estimates above.
    CBenefitEstimates::CalculateOtherBenefits(m_p, false, nullptr);

    // A person can hold several T1M forms, so the unused expenses are summed over all of them. The
    // floor of zero applies per form: 5,000 less 3,000 deducted gives 2,000, and a second form
    // with 1,000 less 1,500 adds 0 instead of reducing the total to 1,500.
    double moving = 0;
    if (m_p.HasForm(FORM_T1M)) // the index answers before a walk of the list
        for (STRUCT_FORMDATA_ITEM_2004 *it : std::as_const(m_p).forms())
            if (it->type == FORM_T1M)
                if (auto *m = formCast<TaxData_T1MNew>(it->pForm))
                    moving += std::max(0.0, m->expenses - m->deductedAmount);
    ks->movingCarryForward = moving;

    // Credits, schedules and the loss carry-back.
    double lines[TaxData_T1New::kCreditLines] = {};
    // The array starts at zero, so without a T1 the credits below are cleared rather than left
    // from an earlier run.
    if (t)
        t->GetCreditLines(lines);
    // Bounded by both sizes, so neither array is overrun if one of them grows.
    for (int i = 0; i < TaxData_T1KSNew::kCreditCount && i < TaxData_T1New::kCreditLines; ++i)
        ks->credits[i] = lines[i];
    ks->further[0] = t ? t->allowedCredits.value() : 0.0;
    ks->further[1] = t ? t->basicFederalTax.value() : 0.0;

    auto *sch2 = formCast<TaxData_Sch2>(single(FORM_SCH2));
    // The position in this list decides the summary slot, so the order must be kept. The same
    // holds for the lists of the other schedules below.
    const double s2[TaxData_T1KSNew::kSch2Count] = {
        sch2 ? sch2->spouseAgeAmount.value() : 0, sch2 ? sch2->pensionAmount.value() : 0,
        sch2 ? sch2->disabilityAmount.value() : 0, sch2 ? sch2->tuitionTransfer.value() : 0,
        sch2 ? sch2->infirmChildren.value() : 0, sch2 ? sch2->result.value() : 0};
    for (int i = 0; i < TaxData_T1KSNew::kSch2Count; ++i)
        ks->sch2[i] = s2[i];
    // Cleared first because the copy below happens only when there is a Schedule 3.
    for (int i = 0; i < TaxData_T1KSNew::kSch3Count; ++i)
        ks->sch3[i] = 0.0;
    if (sch3) {
        // This array takes its length from the list and not from kSch3Count, so ks->sch3 must have
        // a slot for each value added here.
        const double s3[] = {sch3->sharesProceeds, sch3->sharesGain, sch3->realEstateGain, sch3->bondsGain,
                             sch3->otherPropertyGain, sch3->personalUseGain, sch3->listedPersonalGain,
                             sch3->slipCapGains, sch3->slipCapGains2, sch3->t3Total1, sch3->t3Total2,
                             sch3->t5Box34, sch3->t5Box18, sch3->t5013AmountQ, sch3->reserves1,
                             sch3->reserves2, sch3->totalGains, sch3->netGain, sch3->taxableCapitalGains,
                             sch3->netCapitalLoss};
        for (size_t i = 0; i < sizeof(s3) / sizeof(s3[0]); ++i)
            ks->sch3[int(i)] = s3[i];
    }
    auto *sch7 = formCast<TaxData_Sch7>(single(FORM_SCH7));
    const double s7[TaxData_T1KSNew::kSch7Count] = {
        sch7 ? sch7->deductionLimit.value() : 0, sch7 ? sch7->unusedContributions.value() : 0,
        sch7 ? sch7->totalContributions.value() : 0, sch7 ? sch7->availableForDeduction.value() : 0,
        sch7 ? sch7->deduction.value() : 0, sch7 ? sch7->unusedCarryForward.value() : 0,
        sch7 ? sch7->unusedRoomNext.value() : 0};
    for (int i = 0; i < TaxData_T1KSNew::kSch7Count; ++i)
        ks->sch7[i] = s7[i];
    ks->sch7Ints[0] = sch7 ? sch7->overContributed.value() : 0;
    ks->sch7Ints[1] = sch7 ? sch7->limitFromNoa.value() : 0;
    auto *sch9 = formCast<TaxData_Sch9>(single(FORM_SCH9));
    const double s9[TaxData_T1KSNew::kSch9Count] = {
        sch9 ? sch9->totalGifts.value() : 0, sch9 ? sch9->giftsClaimed.value() : 0,
        sch9 ? sch9->unclaimedGifts.value() : 0, sch9 ? sch9->donationCredit.value() : 0};
    for (int i = 0; i < TaxData_T1KSNew::kSch9Count; ++i)
        ks->sch9[i] = s9[i];
    auto *sch11 = formCast<TaxData_Sch11>(single(FORM_SCH11));
    ks->sch11[0] = sch11 ? sch11->getF59140() : 0.0;
    ks->sch11[1] = sch11 ? sch11->tuitionClaimed.value() : 0.0;
    ks->sch11[2] = sch11 ? sch11->transferAmount.value() : 0.0;
    for (int i = 0; i < TaxData_T1KSNew::kZeroCount; ++i)
        ks->zeroed[i] = 0.0;
    // Slots 0 to 10 take the income entries of the same index, 11 to 13 the total income, total
    // deductions and non-capital loss, and any later slot the carry-forward. Without a T1A each
    // slot becomes zero.
    for (int i = 0; i < TaxData_T1KSNew::kT1ACount; ++i) {
        double v = 0;
        if (t1a)
            v = i < 11 ? t1a->income[i].value()
                : i == 11 ? t1a->totalIncome.value()
                : i == 12 ? t1a->totalDeductions.value()
                : i == 13 ? t1a->nonCapitalLoss.value()
                          : t1a->carryForward.value();
        ks->t1a[i] = v;
    }
    // This is the day of the calculation, not a date stored on the T1A, so it changes when the
    // return is recalculated on another day. A null date stands for no T1A.
    ks->t1aDate = t1a ? CClock::today() : QDate();

    // The bank details are emptied when the form is gone, so that an old account doesn't stay on
    // the summary.
    if (auto *t1dd = formCast<CTaxData_T1DD>(single(FORM_T1DD))) {
        ks->bankBranch = t1dd->branchNumber.value();
        ks->bankInstitution = t1dd->institutionNumber.value();
        ks->bankAccount = t1dd->accountNumber.value();
    } else {
        ks->bankBranch = "";
        ks->bankInstitution = "";
        ks->bankAccount = "";
    }

    // The part the plug-ins and the summary's own calculation fill.
    ks->provPartText = "";
    // The clearing has to stay ahead of UpdateT1KST2203 and Calculate01, or it would wipe what
    // they fill in.
    for (int i = 0; i < TaxData_T1KSNew::kProvAmountCount; ++i)
        ks->provAmounts[i] = 0.0;
    for (int i = 0; i < TaxData_T1KSNew::kProvIntCount; ++i)
        ks->provInts[i] = 0;
    ks->provPartMarker = -1;
    auto *t2203 = formCast<TaxData_T2203>(single(FORM_T2203));
    if (t2203) {
        // The amounts are initialised before the province managers receive the form. Without a
        // T2203 the managers are still called, with null in its place.
        t2203->initAmounts();
        m_p.getProvMgrs().UpdateT1KST2203(ks, t2203, sch5, sch9);
        if (t)
            t2203->t1Amount = t->netIncome.value();
    } else {
        m_p.getProvMgrs().UpdateT1KST2203(ks, nullptr, sch5, sch9);
    }
    ks->Calculate01();
}

// Copies the T1 into the summary and derives a few figures from it. Both pointers must be
// non-null; run calls resetT1Part instead when there is no T1. It has to come before the benefit
// estimates in run, because it resets ccbAmount4 and gstCreditEstimate.
void CSummaryUpdate::fromT1(TaxData_T1KSNew *ks, TaxData_T1New *t)
{
    CString name;
    t->ConstructFullName(name);
    CString address;
    t->GetFullAddressWithoutPostcode(0, address);
    ks->jurisdiction = m_p.getProvince();
    ks->firstName = t->firstName.value();
    ks->lastName = t->lastName.value();
    ks->fullName = name;
    ks->fullName2 = name;
    ks->fullName3 = name;
    ks->telephone = t->telephone.value();
    ks->address = address;
    ks->emptiedText = "";
    ks->identityText1 = t->jurisdictionName.value();
    ks->identityText2 = t->email.value();
    ks->identityText3 = t->city.value();
    ks->identityText4 = t->postalCode.value();
    ks->sin = t->sin.value();
    ks->t1Int1 = t->maritalStatus.value();
    ks->t1Int2 = t->language.value();
    ks->t1Int3 = t->provinceOfResidence.value();
    ks->t1Date = t->deathDate.value();
    ks->spouseSin = t->spouseSin.value();
    ks->spouseFirstName = t->spouseFirstName.value();
    ks->dateOfBirth = t->dateOfBirth.value();
    ks->spouseSelfEmployed = t->spouseHasSelfEmployment.value();
    ks->t1Text1 = t->spouseLastName.value();
    ks->t1Text2 = t->country.value();
    ks->t1Int4 = t->foreignAddress.value();
    ks->spouseDateOfBirth = t->spouseDateOfBirth.value();
    ks->spouseNetIncome = t->spouseNetIncome.value();
    ks->spouseTaxableIncome = t->spouseTaxableIncome.value();
    ks->spouseFurther = t->spouseAdjustedNetIncome.value();
    ks->t1Int5 = t->maritalChange.value();
    ks->t1Int6 = t->cppQppIndicator.value();
    ks->t1Int7 = t->factualResident.value();
    ks->t1Int8 = t->amendedFlag.value();

    // The line amounts, each into the summary field of the same line.
    ks->employmentIncome = t->employmentIncome.value();
    ks->otherEmploymentIncome = t->otherEmploymentIncome.value();
    ks->oasPension = t->oasPension.value();
    ks->cppBenefits = t->cppBenefits.value();
    ks->otherPensions = t->otherPensions.value();
    ks->splitPensionIncome = t->splitPensionIncome.value();
    ks->uccbIncome = t->uccbIncome.value();
    ks->eiBenefits = t->eiBenefits.value();
    ks->taxableDividends = t->taxableDividends.value();
    ks->interestIncome = t->interestIncome.value();
    ks->netPartnershipIncome = t->netPartnershipIncome.value();
    ks->rdspIncome = t->rdspIncome.value();
    ks->grossRental = t->grossRental.value();
    ks->netRental = t->netRental.value();
    ks->taxableCapitalGains = t->taxableCapitalGains.value();
    ks->rrspIncome = t->rrspIncome.value();
    ks->fhsaIncome = t->fhsaIncome.value();
    ks->otherIncome = t->otherIncome.value();
    ks->grossBusiness = t->grossBusiness.value();
    ks->netBusiness = t->netBusiness.value();
    ks->grossProfessional = t->grossProfessional.value();
    ks->netProfessional = t->netProfessional.value();
    ks->grossCommission = t->grossCommission.value();
    ks->netCommission = t->netCommission.value();
    ks->grossFarming = t->grossFarming.value();
    ks->netFarming = t->netFarming.value();
    ks->grossFishing = t->grossFishing.value();
    ks->netFishing = t->netFishing.value();
    ks->restrictedFarmLoss = t->restrictedFarmLoss.value();
    ks->totalIncome = t->totalIncome.value();
    ks->pensionAdjustment = t->pensionAdjustment.value();
    ks->rppDeduction = t->rppDeduction.value();
    ks->rrspDeduction = t->rrspDeduction.value();
    ks->fhsaDeduction = t->fhsaDeduction.value();
    ks->childCareDeduction = t->childCareDeduction.value();
    ks->disabilitySupportsDeduction = t->disabilitySupportsDeduction.value();
    ks->movingExpenses = t->movingExpenses.value();
    ks->carryingCharges = t->carryingCharges.value();
    ks->cppSelfEmploymentDeduction = t->cppSelfEmploymentDeduction.value();
    ks->cppEnhancedDeduction = t->cppEnhancedDeduction.value();
    ks->explorationDeduction = t->explorationDeduction.value();
    ks->clergyResidence = t->clergyResidence.value();
    ks->socialBenefitsRepayment = t->socialBenefitsRepayment.value();
    ks->netIncome = t->netIncome.value();
    ks->taxableIncome = t->taxableIncome.value();
    ks->totalNonRefundableCredits = t->totalNonRefundableCredits.value();
    ks->netFederalTax = t->netFederalTax.value();
    ks->nonResidentSurtax = t->nonResidentSurtax.value();
    ks->provincialTax = t->provincialTax.value();
    ks->totalPayable = t->totalPayable.value();
    ks->totalTaxDeducted = t->totalTaxDeducted.value();
    ks->totalCredits = t->totalCredits.value();
    ks->balance = t->balance.value();
    ks->refund = t->refund.value();
    ks->balanceOwing = t->balanceOwing.value();
    ks->ccbAmount4 = 0.0;
    ks->gstCreditEstimate = 0.0;
    ks->noBalanceFlag = !isPresent(t->balance) ? 1 : 0;
    // Expressed as a percentage: tax of 9,000 on a total income of 60,000 gives 15. The test
    // avoids dividing by a zero income.
    ks->averageTaxRate = isNonZero(t->totalIncome) ? t->averageRateTax / t->totalIncome * 100.0 : 0.0;
    // Losses enter with their sign and reduce the sum: 50,000 of employment income, a rental loss
    // of 4,000 and 1,000 of union dues leave 45,000. A negative sum is left as it is, since
    // rrspLimit raises it to zero.
    const double earned = t->employmentIncome + t->otherEmploymentIncome + t->netPartnershipIncome + t->netRental
        + t->supportReceived + t->netBusiness + t->netProfessional + t->netCommission + t->netFarming + t->netFishing
        - t->unionDues;
    ks->rrspLimitNextYear = rrspLimit(earned, t->pensionAdjustment);
}
