/*
 * Estimates the child benefit and the GST credit from plain numbers, and judges from income
 * whether Schedule 6 may apply. The two estimates depend on their arguments alone, while the
 * Schedule 6 tests read the T1 and hold working income against a minimum and adjusted net income
 * against a maximum. maySchedule6Needed and familyMaySchedule6Needed take these limits from the
 * table through row(); maySchedule6NeededV2 has its own in a switch, so a change of limits has to
 * be made in both places.
 */
#include "CBenefitEstimates.h"
#include "FormCast.h"
#include "CFamilyTaxData.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <algorithm>

// Indexed by jurisdiction code. Columns 0 to 3 are for a disabled person and 4 to 7 for others;
// each half holds the minimum working income without and with dependants, then the maximum net
// income without and with them. maySchedule6Needed relies on this order.
const double CBenefitEstimates::s_S6BoundaryIncome[14][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {910, 910, 20817, 28183, 2760, 2760, 17733, 25100},
    {2295, 2295, 21294, 29264, 4750, 4750, 18265, 26235},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {4800, 4800, 36433, 41933, 6000, 6000, 34500, 40000},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
    {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700},
};

// Codes 14 to 16 (every return of this edition) have no row of their own:
// they use the generic row rather than reading past the table.
const double *CBenefitEstimates::row(int jurisdiction)
{
    if (jurisdiction < 0 || jurisdiction > 13)
        return s_S6BoundaryIncome[PROV_MB];
    return s_S6BoundaryIncome[jurisdiction];
}

// Two children under 6 at an income of 60000: the base is 15574, the reduction 0.135 * 23498 =
// 3172.23, and the result 12401.77. The first argument is not used.
double CBenefitEstimates::CalculateCCB2016(int, int under6, int from6To17, int disabled, double income)
{
    const int n = under6 + from6To17;
    if (n <= 0)
        return 0;
    const double base = under6 * 7787.0 + from6To17 * 6570.0;
    static const double rate1[4] = {0.07, 0.135, 0.19, 0.23};
    static const double rate2[4] = {0.032, 0.057, 0.08, 0.095};
    static const double base2[4] = {2981, 5749, 8091, 9795};
    // The rate tables end at four children, so larger families use the last entry.
    const int k = std::min(n, 4) - 1;
    double reduction = 0;
    if (income > 36502) {
        if (income - 36502 <= 42585)
            reduction += rate1[k] * (income - 36502);
        // base2 is the first tier's reduction at its upper end, rounded: for one child 0.07 *
        // 42585 = 2980.95, held as 2981. If a threshold or a rate1 entry changes, base2 must
        // change with it or the benefit jumps at 79087.
        if (income > 79087)
            reduction += base2[k] + rate2[k] * (income - 79087);
    }
    double benefit = std::max(0.0, base - reduction);
    // This part has its own floor of zero, so its reduction cannot eat into the benefit above. One
    // disabled child at 100000 adds 3322 - 20913 * 0.032, about 2652.78.
    if (disabled >= 1) {
        const double r = disabled == 1 ? 0.032 : 0.057;
        benefit += std::max(0.0, disabled * 3322.0 - std::max(0.0, income - 79087) * r);
    }
    return benefit;
}

double CBenefitEstimates::CalculateGSTCredit(double income, bool hasSpouse, double spouseIncome, bool singleParent,
                                             int children)
{
    double adult = 0, kids = 0, supplement = 0;
    if (hasSpouse) {
        adult = 680;
        kids = children * 179.0;
    } else {
        adult = 340 + (singleParent ? 340 : 0);
        const int counted = singleParent ? std::max(0, children) : children;
        kids = singleParent ? counted * 179.0 : 0.0;
        // A single person without children at an income of 15000 gets 0.02 * 3961 = 79.22 here and
        // 419.22 in all; the cap of 179 is reached at 19989.
        supplement = counted < 1 ? std::min(179.0, 0.02 * std::max(0.0, income - 11039)) : 179.0;
    }
    return std::max(0.0, adult + kids + supplement - 0.05 * std::max(0.0, income + spouseIncome - 44324));
}

void CBenefitEstimates::CalculateOtherBenefits(IndividualTaxData &p, bool flag, IndividualTaxData *)
{
    // Exactly one form of each type is required, so there is no doubt which pair is calculated;
    // otherwise nothing is changed.
    if (p.GetCountOfForm(FORM_T1) != 1 || p.GetCountOfForm(FORM_T1_SUMMARY) != 1)
        return;
    auto *t1 = formCast<TaxData_T1New>(p.GetFormData(FORM_T1, false));
    auto *ks = formCast<TaxData_T1KSNew>(p.GetFormData(FORM_T1_SUMMARY, false));
    if (t1 && ks)
        p.getProvMgrs().CalcBenefit(flag, t1, ks);
}

double CBenefitEstimates::workingIncome(IndividualTaxData &p, const TaxData_T1New &t)
{
    return t.employmentIncome + t.otherEmploymentIncome + p.CalculatedSelfEmpIncomeForF5532();
}

double CBenefitEstimates::adjustedNetIncome(const TaxData_T1New &t)
{
    return t.netIncome + t.uccbRepayment + t.otherDeductions - t.uccbIncome - t.rdspIncome;
}

double CBenefitEstimates::spouseAdjustedNetIncome(const TaxData_T1New &t)
{
    return t.spouseNetIncome + t.spouseAddedBack + t.spouseOtherDeductions - t.spouseBenefitIncome
        - t.spouseRdspIncome;
}

bool CBenefitEstimates::maySchedule6Needed(IndividualTaxData &p)
{
    auto *t = formCast<TaxData_T1New>(p.GetFormData(FORM_T1, false));
    if (!t || t->GetAge() < 19 || t->IsImmigrant())
        return false;
    const double *r = row(p.getProvince());
    const double w = workingIncome(p, *t);
    double n = adjustedNetIncome(*t);
    const bool disabled = t->IsDisabled();
    const int status = t->GetMaritalStatus();
    if (status == 0 || status == 1)
        n += spouseAdjustedNetIncome(*t);
    if (status == 0 || status == 1 || status == 2)
        return disabled ? n <= r[3] : n <= r[7];
    const int deps = p.getDependants() ? p.getDependants()->GetDepNumberBetweenAges(0, 18) : 0;
    // With row 1, no disability and no dependants, working income of 5000 and net income of 12000
    // pass the limits 2760 and 17733. A net income of 18000 fails, but passes with one dependant
    // because the limit is then 25100.
    if (!disabled)
        return deps < 1 ? (w >= r[4] && n <= r[6]) : (w >= r[5] && n <= r[7]);
    return deps < 1 ? (w >= r[0] && n <= r[2]) : (w >= r[1] && n <= r[3]);
}

bool CBenefitEstimates::maySchedule6NeededV2(IndividualTaxData &p)
{
    auto *t = formCast<TaxData_T1New>(p.GetFormData(FORM_T1, false));
    if (!t || t->GetAge() < 19 || t->IsImmigrant())
        return false;
    double w = t->employmentIncome + t->otherEmploymentIncome + t->exemptEmploymentIncome
        + t->getSelfEmploymentIncomeWithoutLoss();
    double n = (t->netIncome - t->splitIncome) + t->uccbRepayment + t->otherDeductions - t->uccbIncome
        - t->rdspIncome;
    const bool spouse = t->HasSpouse();
    if (spouse) {
        w += t->spouseWorkingIncome;
        n += spouseAdjustedNetIncome(*t);
    }
    const bool children = p.getDependants() && p.getDependants()->GetDepChildrenNumberForLine305() >= 1;
    const bool family = spouse || children;
    const bool disabled = t->IsDisabled();
    double minW, maxN;
    switch (p.getProvince()) {
    case PROV_AB:
        minW = disabled ? 910 : 2760;
        maxN = disabled ? (family ? 47720 : 37117) : (family ? 42920 : 32317);
        break;
    case PROV_NU:
        minW = disabled ? 4800 : 6000;
        maxN = disabled ? 64217 : 57550;
        break;
    case PROV_QC:
        // The higher minimum is for a couple without children only; disability plays no part in
        // this case.
        minW = spouse && !children ? 3600 : 2400;
        maxN = !spouse ? (children ? 16974.03 : 20332.99) : (children ? 23718.79 : 31434.05);
        break;
    default:
        minW = disabled ? 1150 : 3000;
        maxN = disabled ? (family ? 46997 : 37044) : (family ? 42197 : 32244);
        break;
    }
    return isPresent(w - minW) && isPresent(maxN - n);
}

bool CBenefitEstimates::familyMaySchedule6Needed(const CFamilyTaxData &family)
{
    IndividualTaxData *cur = family.getCurIndvTaxData();
    if (cur && cur->HasForm(FORM_SCH6))
        return false;
    IndividualTaxData *tp = family.getTaxpayer();
    IndividualTaxData *sp = family.getSpouse();
    if (!tp)
        return false;
    const ENUMTYPE_FORM main = tp->HasForm(FORM_T1) ? FORM_T1 : FORM_T1159;
    if (!sp || !sp->HasForm(main))
        return maySchedule6Needed(*tp);
    auto *t1 = formCast<TaxData_T1New>(tp->GetFormData(FORM_T1, false));
    auto *t2 = formCast<TaxData_T1New>(sp->GetFormData(FORM_T1, false));
    if (!t1 || !t2)
        return false;
    const double w = workingIncome(*tp, *t1) + workingIncome(*sp, *t2);
    const double n = adjustedNetIncome(*t1) + adjustedNetIncome(*t2);
    const double *r = row(tp->getProvince());
    // The couple's pooled incomes are held against columns 1 and 3 of the taxpayer's row, which
    // are never stricter than 5 and 7, and disability is not asked about. With row 1 a pooled net
    // income of 29000 is over the 28183 limit and gives false; a value equal to a limit passes.
    return !(w < r[1] || n > r[3]);
}
