#include "CoupledReturnOptimizer.h"
#include <algorithm>
#include <list>
#include "CFamilyTaxData.h"
#include "FormTypes.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "MyWaitCursor.h"
#include "NumberStair.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"

namespace {

constexpr double kPresent = 0.009;

// One stage of a grid search: its step and how far around the best so far
// it looks (the first stage covers the whole range).
struct Stage
{
    double step;
    double around;
};
constexpr Stage kStages[] = {{100, 0}, {10, 100}, {1, 10}, {0.1, 1}};

} // namespace

CoupledReturnOptimizer::CoupledReturnOptimizer(CFamilyTaxData &family) : m_family(family) {}

TaxData_T1New *CoupledReturnOptimizer::t1(IndividualTaxData *p) const
{
    return p ? dynamic_cast<TaxData_T1New *>(p->GetFormData(FORM_T1, false)) : nullptr;
}

TaxData_T1032_New *CoupledReturnOptimizer::t1032(IndividualTaxData *p, bool create) const
{
    return p ? dynamic_cast<TaxData_T1032_New *>(p->GetFormData(FORM_T1032, create)) : nullptr;
}

TaxData_Sch9 *CoupledReturnOptimizer::sch9(IndividualTaxData *p, bool create) const
{
    return p ? dynamic_cast<TaxData_Sch9 *>(p->GetFormData(FORM_SCH9, create)) : nullptr;
}

void CoupledReturnOptimizer::recalculate()
{
    ++m_recalcs;
    m_family.Calculate(FROM_NONE, nullptr);
}

double CoupledReturnOptimizer::familyBalance()
{
    double taxpayer = 0, spouse = 0, family = 0;
    m_family.GetFamilyReturnStatus(taxpayer, spouse, family);
    return family;
}

template <typename Set>
void CoupledReturnOptimizer::gridSearch(double lower, double upper, double &best, Set set)
{
    double bestBalance = familyBalance();
    for (const Stage &s : kStages) {
        const double from = s.around > 0 ? std::max(lower, best - s.around) : lower;
        const double to = s.around > 0 ? std::min(upper, best + s.around) : upper;
        // Each value is computed from the start, so that the steps of 0.1
        // do not drift onto the upper end.
        for (int i = 0;; ++i) {
            const double v = from + i * s.step;
            if (!(v < to))
                break;
            m_tried.push_back(v);
            CTaxData_Form *changed = set(v);
            ++m_recalcs;
            m_family.Calculate(FROM_FORM, changed);
            const double balance = familyBalance();
            if (balance < bestBalance) {
                bestBalance = balance;
                best = v;
            }
        }
    }
}

void CoupledReturnOptimizer::DoPensionSplitOpt(double maximum, double &split)
{
    TaxData_T1032_New *a = t1032(m_family.getTaxpayer(), true);
    TaxData_T1032_New *b = t1032(m_family.getSpouse(), true);
    if (!a || !b)
        return;
    gridSearch(0.0, maximum, split, [a, b](double v) -> CTaxData_Form * {
        a->electionAmount = v;
        b->electionAmount = v;
        return a;
    });
}

void CoupledReturnOptimizer::DoDonationSplitOpt(double lower, double upper, double joint, double &share)
{
    TaxData_Sch9 *a = sch9(m_family.getTaxpayer(), true);
    TaxData_Sch9 *b = sch9(m_family.getSpouse(), true);
    if (!a || !b)
        return;
    // The caller has just recalculated with these values.
    a->sharedDonationAdjustment = share;
    b->sharedDonationAdjustment = joint - share;
    gridSearch(lower, upper, share, [a, b, joint](double v) -> CTaxData_Form * {
        a->sharedDonationAdjustment = v;
        b->sharedDonationAdjustment = joint - v;
        return a;
    });
}

void CoupledReturnOptimizer::DoCoupledReturnOptimize(DataShareAmtDlg *amounts)
{
    if (!amounts || !m_family.IsCoupledReturn())
        return;
    IndividualTaxData *tp = m_family.getTaxpayer();
    IndividualTaxData *sp = m_family.getSpouse();
    TaxData_T1New *tpT1 = t1(tp);
    TaxData_T1New *spT1 = t1(sp);
    if (!tpT1 || !spT1)
        return;
    MyWaitCursor wait;
    amounts->Calculate();
    const double bi1 = amounts->fld_BankInterest_1, bi2 = amounts->fld_BankInterest_2;
    const double bi3 = amounts->fld_BankInterest_3;
    const double cg1 = amounts->fld_CapGain_1, cg2 = amounts->fld_CapGain_2, cg3 = amounts->fld_CapGain_3;
    const double d1 = amounts->fld_Donation_1, d2 = amounts->fld_Donation_2, d3 = amounts->fld_Donation_3;

    // 1. The taxpayer's bracket thresholds.
    NumberStair stair;
    std::list<double> thresholds;
    tp->GetIncomeThresholds(thresholds);
    for (double t : thresholds)
        stair.AddStepAmt(t);

    // 2. Jointly held interest and gains start half and half.
    tpT1->sharedInterestAdjustment = bi3 * 0.5;
    tpT1->sharedCapitalGainAdjustment = cg3 * 0.5;
    spT1->sharedInterestAdjustment = bi3 - bi3 * 0.5;
    spT1->sharedCapitalGainAdjustment = cg3 - cg3 * 0.5;
    const double a1 = bi1 + bi3 * 0.5, a2 = bi2 + (bi3 - bi3 * 0.5);
    const double c1 = cg1 + cg3 * 0.5, c2 = cg2 + (cg3 - cg3 * 0.5);

    // 3. The pension the transferring spouse may split.
    TaxData_T1032_New *tpElect = t1032(tp, false);
    TaxData_T1032_New *spElect = t1032(sp, false);
    const bool bothElect = tpElect && spElect;
    double p1 = 0, p2 = 0;
    if (bothElect) {
        if (int(tpElect->role) == 0)
            p1 = std::max(0.0, tpElect->eligiblePension.value());
        else if (int(spElect->role) == 0)
            p2 = std::max(0.0, spElect->eligiblePension.value());
        tpElect->electionFlag = 1;
        spElect->electionFlag = 1;
    }

    // 4. Joint donations start half and half.
    TaxData_Sch9 *tpGifts = sch9(tp, true);
    TaxData_Sch9 *spGifts = sch9(sp, true);
    if (!tpGifts || !spGifts)
        return;
    tpGifts->sharedDonationAdjustment = d3 * 0.5;
    spGifts->sharedDonationAdjustment = d3 - d3 * 0.5;
    const double donations1 = d1 + d3 * 0.5, donations2 = d2 + (d3 - d3 * 0.5);

    // 5, 6. How much taxable income to move so that both share a bracket.
    recalculate();
    double most = 0, least = 0;
    stair.Optimize(PersonalAmt(tpT1->taxableIncome, a1 + c1 + p1), PersonalAmt(spT1->taxableIncome, a2 + c2 + p2),
                   most, least);

    // 7. Move it: interest first, then capital gains, then pension.
    auto move = [&](TaxData_T1New *from, TaxData_T1New *to, double x, double interest, double gains,
                    double pension) {
        const double byInterest = std::max(0.0, std::min(x, interest));
        from->sharedInterestAdjustment -= byInterest;
        to->sharedInterestAdjustment += byInterest;
        x -= byInterest;
        if (x > 0) {
            const double byGains = std::max(0.0, std::min(x, gains));
            from->sharedCapitalGainAdjustment -= byGains;
            to->sharedCapitalGainAdjustment += byGains;
            x -= byGains;
        }
        if (x > 0 && bothElect) {
            tpElect->electionAmount = std::min(x, pension);
            spElect->electionAmount = std::min(x, pension);
        }
    };
    if (least > 0)
        move(tpT1, spT1, least, a1, c1, p1);
    else
        move(spT1, tpT1, -least, a2, c2, p2);

    // 8, 9. The pension split, searched on the recalculated return.
    recalculate();
    if (bothElect) {
        double split = tpElect->electionAmount;
        DoPensionSplitOpt(tpElect->eligiblePension, split);
        // Both forms: the search left them at the last value tried.
        tpElect->electionAmount = split;
        spElect->electionAmount = split;
        ++m_recalcs;
        m_family.Calculate(FROM_FORM, tpElect);
    }

    // 10. Donations: all to the higher earner first, then the split searched
    // unless that spouse's credits already cover the tax.
    if (donations1 + donations2 >= kPresent) {
        const bool spouseHigher = spT1->taxableIncome - tpT1->taxableIncome >= kPresent;
        if (spouseHigher) {
            spGifts->sharedDonationAdjustment = d1 + d3;
            tpGifts->sharedDonationAdjustment = -d1;
        } else {
            tpGifts->sharedDonationAdjustment = d2 + d3;
            spGifts->sharedDonationAdjustment = -d2;
        }
        recalculate();
        TaxData_T1New *receiver = spouseHigher ? spT1 : tpT1;
        if (!receiver->IsNonRefTaxCreditAllUsed()) {
            double share = tpGifts->sharedDonationAdjustment;
            DoDonationSplitOpt(-d1, d2 + d3, d3, share);
            tpGifts->sharedDonationAdjustment = share;
            spGifts->sharedDonationAdjustment = d3 - share;
            ++m_recalcs;
            m_family.Calculate(FROM_FORM, tpGifts);
        }
    }
}
