/*
 * Carries amounts from a person's slips and statements to the T1 and the forms that depend on it,
 * and back. The methods work on the person held by reference in m_p and keep nothing of their own:
 * what they do not return they write into the forms, so the order of calls matters. Local
 * templates find forms and slips by type, and a missing form ends or narrows the work instead of
 * failing. For the foreign tax credit, t2209FedPart leaves the net income and tax base that
 * t2209FromFedToProv copies. For pension splitting, t1032Step1 puts the split on the T1 and
 * t1032Step2 the tax that moves with it.
 */
#include "CCalcHelpers.h"
#include <utility>
#include "TaxParams2024.h"
#include "CPostCodeInfo.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_T5013.h"
#include "FormCast.h"
#include "FormTypes.h"
#include "NumberUtil.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T778New.h"
#include <algorithm>
#include <cmath>

using P = TaxParams2024;

namespace {
// Half away from zero; a value of magnitude below 0.009 counts as positive.
inline double roundDollars(double v) { return isPresent(-v) ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// The result can be null, either because no such form is held or because the cast fails, so
// callers test it before use.
template <class T> T *formOf(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return formCast<T>(p.GetFormData(type, false));
}
// Runs fn on each form of the type that casts to T, in list order. An entry that does not cast is
// passed over in silence, so a sum built here simply lacks it.
template <class T, class F> void eachForm(IndividualTaxData &p, ENUMTYPE_FORM type, F fn)
{
    if (!p.HasForm(type)) // the index answers before a walk of the list
        return;
    for (auto *it : std::as_const(p).forms())
        if (it->type == type)
            if (auto *f = formCast<T>(it->pForm))
                fn(*f);
}
template <class F> void eachT4(IndividualTaxData &p, F fn)
{
    for (auto *it : p.slips())
        if (it->type == SLIP_T4)
            if (auto *s = formCast<TaxData_Slip_T4>(it->pSlip))
                fn(*s);
}
// True when the person holds a form of one of the types (from the index).
bool anyOf(const IndividualTaxData &p, std::initializer_list<ENUMTYPE_FORM> types)
{
    for (ENUMTYPE_FORM type : types)
        if (p.HasForm(type))
            return true;
    return false;
}
// The self-employment amount a statement adds (only when present).
double statementAmount(STRUCT_FORMDATA_ITEM_2004 *it)
{
    // Starts at 0 so that an unknown type or a failed cast adds nothing. The test at the end also
    // turns a loss into 0: a net of -3,000 comes back as 0, not as a reduction of the other
    // statements.
    double v = 0;
    switch (it->type) {
    case FORM_T1163: if (auto *f = formCast<TaxData_T1163New>(it->pForm)) v = f->incomeAmount; break;
    case FORM_T2042: if (auto *f = formCast<TaxData_T2042New>(it->pForm)) v = f->netIncome; break;
    case FORM_T2121: if (auto *f = formCast<TaxData_T2121New>(it->pForm)) v = f->netIncome; break;
    case FORM_T2125:
    case FORM_T2125_COMMISSION:
        // A kind of 0 reads the business figure and any other kind the professional one, so one
        // statement never gives both.
        if (auto *f = formCast<TaxData_T2125_New>(it->pForm))
            v = int(f->kind) ? double(f->netProfessionalIncome) : double(f->netBusinessIncome);
        break;
    default: break;
    }
    return isPresent(v) ? v : 0.0;
}
} // namespace

// Sums the earnings of Quebec T4 slips. A slip with CPP contributions in box 16 gives 0, since
// cppEarnings takes it when box 17 is empty. Otherwise box 26 counts, or box 14 for an exempt slip
// when CPT20 holds an elected income. The cap applies per slip, not to the sum: with a cap of 100,
// slips of 80 and 150 give 80 + 100 = 180.
double CCalcHelpers::cppEarningsQuebec(double cap)
{
    auto *cpt20 = formOf<TaxData_CPT20_New>(m_p, FORM_CPT20);
    const bool elected = cpt20 && isPresent(cpt20->electedIncome);
    double sum = 0;
    eachT4(m_p, [&](TaxData_Slip_T4 &s) {
        if (int(s.province) != PROV_QC)
            return;
        double c = 0;
        if (isPresent(s.box16))
            c = 0;
        else if (!int(s.cppExempt))
            c = s.box26;
        else if (elected)
            c = s.box14;
        sum += std::min(cap, c);
    });
    return sum;
}

// Counterpart of cppEarningsQuebec: box 26 of the slips outside Quebec that are not exempt, plus
// Quebec slips with box 16 filled and box 17 empty. No slip adds an amount in both methods,
// because a Quebec slip with box 16 gives 0 there.
double CCalcHelpers::cppEarnings()
{
    double sum = 0;
    eachT4(m_p, [&](TaxData_Slip_T4 &s) {
        if (int(s.province) != PROV_QC)
            sum += int(s.cppExempt) ? 0.0 : double(s.box26);
        else if (isPresent(s.box16) && !isNonZero(s.box17))
            sum += s.box26;
    });
    return sum;
}

void CCalcHelpers::t2209Adjust15Percent()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return;
    // Cleared before the loop adds to it, so that a second call gives the same total and a person
    // without T2209 forms ends at 0.
    t1->foreignTaxAbove15Deduction = 0.0;
    eachForm<TaxData_T2209_2036>(m_p, FORM_T2209, [&](TaxData_T2209_2036 &f) {
        f.Adjust15Percent();
        t1->foreignTaxAbove15Deduction += f.adjustmentAmount;
    });
}

// Works in two walks over the T2209 forms. The first feeds T1 figures to each form and calculates
// it; the second adds up the results on the T1 and, when held, the T691. The basic federal tax is
// read once and serves as input and as the ceiling of the credit.
void CCalcHelpers::t2209FedPart()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return;
    auto *t1206 = formOf<TaxData_T1206New>(m_p, FORM_T1206);
    auto *t691 = formOf<TaxData_T691New>(m_p, FORM_T691);
    const double fedTax = t1->basicFederalTax;
    eachForm<TaxData_T2209_2036>(m_p, FORM_T2209, [&](TaxData_T2209_2036 &f) {
        double net = t1->netIncome + (t1206 ? double(t1206->adjustedAmount) : 0.0);
        // With the override set, the form keeps the net income it already holds. Without it, the
        // T1 net income, plus any T1206 adjustment, less the listed deductions replaces it.
        if (!int(f.overrideIndicator)) {
            net -= t1->canadianForcesDeduction + t1->securityOptionsDeduction + t1->line24901
                   + t1->otherPaymentsDeduction + t1->limitedPartnershipLosses + t1->nonCapitalLosses
                   + t1->netCapitalLosses + t1->capitalGainsDeduction + t1->northernDeduction
                   + t1->additionalDeductions + t1->t2048Deduction;
            f.netIncome = net;
        }
        f.netIncome2 = double(f.netIncome);
        f.federalTax = fedTax;
        // Both bases stop at 0. With federal tax 5,000, split income tax 200, a dividend tax
        // credit of 600 and no carry-over, taxBase is 4,600 and grossBase 5,200, as grossBase
        // ignores the two reductions.
        f.taxBase = std::max(0.0, fedTax + t1->splitIncomeTax - t1->dividendTaxCredit - t1->minimumTaxCarryOver);
        f.grossBase = std::max(0.0, fedTax + t1->splitIncomeTax);
        f.Calculate01();
    });
    // The totals are cleared here because the next walk adds to them; left as they were, they
    // would grow with each calculation.
    t1->foreignTaxCredit = 0.0;
    t1->t2209Total1 = 0.0;
    t1->t2209Total2 = 0.0;
    t1->t2209Total3 = 0.0;
    t1->t2209Total4 = 0.0;
    if (t691) {
        t691->foreignTaxCredit = 0.0;
        t691->foreignCredit2 = 0.0;
        t691->foreignIncome2 = 0.0;
    }
    double credit = 0;
    eachForm<TaxData_T2209_2036>(m_p, FORM_T2209, [&](TaxData_T2209_2036 &f) {
        credit += f.federalCredit;
        t1->t2209Total1 += f.foreignNonBusinessIncome;
        // Tax amounts are rounded to whole dollars form by form before adding, so 10.50 and 10.50
        // give 22, not 21. The foreign income above is added unrounded.
        t1->t2209Total2 += roundDollars(f.foreignTaxPaid);
        t1->t2209Total3 += f.foreignAmount3;
        t1->t2209Total4 += roundDollars(f.foreignAmount4);
        if (t691) {
            // The last statement's figures, not a sum.
            t691->foreignCredit2 = double(f.foreignTaxPaid);
            t691->foreignIncome2 = double(f.foreignNonBusinessIncome);
        }
    });
    // The credit cannot exceed the basic federal tax: forms giving 5,200 against a tax of 5,000
    // leave 5,000. The T691 then receives this capped figure.
    t1->foreignTaxCredit = std::min(fedTax, credit);
    if (t691)
        t691->foreignTaxCredit = double(t1->foreignTaxCredit);
}

// Copies the federal figures of each T2209 to its provincial part. It reads netIncome and taxBase,
// which t2209FedPart sets, so it must run after that method to carry current amounts.
void CCalcHelpers::t2209FromFedToProv()
{
    auto *t691 = formOf<TaxData_T691New>(m_p, FORM_T691);
    eachForm<TaxData_T2209_2036>(m_p, FORM_T2209, [&](TaxData_T2209_2036 &f) {
        f.provForeignIncome = double(f.foreignNonBusinessIncome);
        f.provTaxPaid = double(f.foreignTaxPaid);
        f.provNetIncome = double(f.netIncome);
        f.provTaxBase = t691 && isNonZero(t691->provincialBase1) ? double(t691->provincialBase2) : double(f.taxBase);
    });
}

void CCalcHelpers::t2209List(std::list<TaxData_T2209_2036 *> &out)
{
    // Appends without clearing the list first. The pointers lead to the person's own forms, so
    // they are not the caller's to delete and must not outlive those forms.
    eachForm<TaxData_T2209_2036>(m_p, FORM_T2209, [&](TaxData_T2209_2036 &f) { out.push_back(&f); });
}

double CCalcHelpers::selfEmploymentIncome()
{
    double sum = 0;
    // Asks the index first, so a person with no such statement avoids the walk. The list must name
    // the same types as statementAmount plus T5013; a type missing here would give 0 when held
    // alone.
    if (!anyOf(m_p, {FORM_T5013, FORM_T1163, FORM_T2042, FORM_T2121, FORM_T2125, FORM_T2125_COMMISSION}))
        return sum;
    for (auto *it : std::as_const(m_p).forms()) {
        if (it->type == FORM_T5013) {
            if (auto *f = formCast<CTaxData_T5013>(it->pForm))
                sum += f->GetTotalNonLossNetIncome(); // whatever its sign
        } else {
            sum += statementAmount(it);
        }
    }
    return sum;
}

// Returns the part of the amount that the five T1 self-employment lines do not cover. Negative
// lines are left out: with 12,000, net business 9,000 and net farming -2,000, the result is 12,000
// - 9,000 = 3,000. It is never below 0.
double CCalcHelpers::selfEmploymentBeyondLines(double amount)
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    double s = 0;
    if (t1)
        for (double v : {double(t1->netBusiness), double(t1->netProfessional), double(t1->netCommission),
                         double(t1->netFarming), double(t1->netFishing)})
            if (isPresent(v))
                s += v;
    return std::max(0.0, amount - s);
}

double CCalcHelpers::earnedIncomeForT778()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return 0;
    double sum = t1->employmentIncome + t1->otherEmploymentIncome;
    // Partnership income enters through the T1 and only when positive, so the loop below passes
    // over the T5013 forms.
    if (isPresent(t1->netPartnershipIncome))
        sum += t1->netPartnershipIncome;
    for (auto *it : std::as_const(m_p).forms()) {
        if (it->type == FORM_T2125 || it->type == FORM_T2125_COMMISSION) {
            if (auto *f = formCast<TaxData_T2125_New>(it->pForm); f && isPresent(f->netBusinessIncome))
                sum += f->netBusinessIncome;
        } else if (it->type != FORM_T5013) {
            sum += statementAmount(it);
        }
    }
    return sum;
}

// Both employment amounts occur in earnedIncomeForT778 and in the subtraction, so they cancel out.
// What is left is positive statement and partnership income less net rental and the T1's
// self-employment income, plus the T778's other earned income. The result has no floor and may be
// negative.
double CCalcHelpers::f5530ForT778()
{
    auto *t778 = formOf<TaxData_T778New>(m_p, FORM_T778);
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t778 || !t1)
        return 0;
    return earnedIncomeForT778()
           - (t1->employmentIncome + t1->otherEmploymentIncome + t1->netRental
              + t1->getSelfEmploymentIncomeWithoutLoss())
           + t778->otherEarnedIncome;
}

void CCalcHelpers::t2203BusinessIncome()
{
    auto *t2203 = formOf<TaxData_T2203>(m_p, FORM_T2203);
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t2203 || !t1)
        return;
    t2203->incomeField = t1->netIncome + t1->splitIncome;
    // The provincial amounts must be emptied before the calls to addBusiInc, or those of an
    // earlier run would count again. Calculate01 comes last, once every amount has been added.
    t2203->resetBusiIncFromAllProvs();
    const double partnership = isPresent(t1->netPartnershipIncome) ? double(t1->netPartnershipIncome) : 0.0;
    // Partnership income has no postal code to go by, so it goes to the person's own province, and
    // a loss goes in as 0.
    t2203->addBusiInc(ENUMTYPE_PROVINCE(m_p.getProvince()), partnership);
    t2203->businessIncome = t1->netBusiness + t1->netProfessional + t1->netCommission + t1->netFarming
                            + t1->netFishing + partnership;
    CPostCodeInfo *pc = CPostCodeInfo::GetInstance();
    for (auto *it : std::as_const(m_p).forms()) {
        QString code;
        double net = 0;
        if (auto *f = it->type == FORM_T2042 ? formCast<TaxData_T2042New>(it->pForm) : nullptr) {
            // The postal code of the business, not the person's home, decides the jurisdiction.
            // The net is passed with its sign, so a loss reaches its jurisdiction as a negative
            // amount.
            code = CString(f->businessPostalCode);
            net = f->netIncome;
        } else if (auto *g = it->type == FORM_T2125 ? formCast<TaxData_T2125_New>(it->pForm) : nullptr) {
            code = CString(g->businessPostalCode);
            net = g->getNetIncome();
        } else if (auto *h = it->type == FORM_T2121 ? formCast<TaxData_T2121New>(it->pForm) : nullptr) {
            code = CString(h->businessPostalCode);
            net = h->netIncome;
        } else {
            continue;
        }
        // A short or empty postal code gives jurisdiction 0.
        t2203->addBusiInc(pc->ProvFromPostCode(code), net);
    }
    t2203->Calculate01();
}

namespace {
// Shared by both T1032 steps for a person who has no form or a role other than 0 or 1. It wipes
// the split and the moved tax, so nothing remains on the T1 once the form is gone.
void zeroSplit(TaxData_T1New &t1)
{
    t1.splitPensionIncome = 0.0;
    t1.splitPensionDeduction = 0.0;
    t1.transferredTax = 0.0;
    t1.taxDeductedAdjustment = 0.0;
}
} // namespace

// Role 0 is the pensioner who gives up income and role 1 the spouse who receives it. The method
// copies identities and pension amounts to the form, then sets one side of the split on the T1: a
// deduction for role 0, income for role 1.
void CCalcHelpers::t1032Step1()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return;
    auto *f = formOf<TaxData_T1032_New>(m_p, FORM_T1032);
    const int role = f ? int(f->role) : -1;
    if (role != 0 && role != 1) {
        zeroSplit(*t1);
        return;
    }
    CString address;
    t1->GetFullAddressWithoutPostcode(0, address);
    // A person widowed in the tax year still has the spouse's details filled in; otherwise the
    // lack of a spouse blanks them.
    const bool noSpouse = !t1->HasSpouse() && !t1->IsWidowedInTaxYear();
    auto fill = [&](CStringField &last, CStringField &first, CStringField &sin, CIntField &age, bool self) {
        if (self) {
            last = CString(t1->lastName);
            first = CString(t1->firstName);
            sin = CString(t1->sin);
            age = t1->GetAge();
        } else if (noSpouse) {
            last = "";
            first = "";
            sin = "";
            age = 0;
        } else {
            last = CString(t1->spouseLastName);
            first = CString(t1->spouseFirstName);
            sin = CString(t1->spouseSin);
            age = t1->GetSpouseAge();
        }
    };
    // Exactly one of the two calls takes the person's own details, the other the spouse's, since
    // role is 0 or 1 here.
    fill(f->pensionerLastName, f->pensionerFirstName, f->pensionerSin, f->pensionerAge, role == 0);
    fill(f->spouseLastName, f->spouseFirstName, f->spouseSin, f->spouseAge, role == 1);
    if (role == 0) {
        f->pensionerAddress = address;
        f->pensionerText = CString(t1->telephone);
        f->eligiblePension = double(t1->eligiblePensionIncome);
        f->pensionAmount2 = double(t1->pensionIncome65);
        // Must follow the pension amounts set above and come before getSplitAmount, so that the
        // limit rests on current figures. The opposite T1 field is zeroed, which matters after a
        // change of role.
        f->CalculateMaxSplitInc();
        t1->transferredTax = 0.0;
        t1->splitPensionIncome = 0.0;
        t1->splitPensionDeduction = f->getSplitAmount();
    } else {
        f->receiverOwnPension = double(t1->eligiblePensionIncome);
        f->CalculateMaxSplitInc();
        t1->splitPensionIncome = f->getSplitAmount();
        t1->splitPensionDeduction = 0.0;
    }
}

// Takes the split through to pension income and tax. The tax that moves has opposite signs on the
// two returns: a transferredTax of 800 gives +800 for the receiver and -800 for the pensioner. The
// pension income amount of either is capped at kPensionAmountMax.
void CCalcHelpers::t1032Step2()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return;
    auto *f = formOf<TaxData_T1032_New>(m_p, FORM_T1032);
    const int role = f ? int(f->role) : -1;
    if (role != 0 && role != 1) {
        zeroSplit(*t1);
        return;
    }
    f->CalculatePensionInc();
    f->CalculateIncomeTax();
    if (role == 1) {
        t1->transferredTax = f->getF5344();
        t1->pensionIncomeAmount = std::min(P::kPensionAmountMax, double(f->eligiblePensionReceiver));
        t1->taxDeductedAdjustment = double(f->transferredTax);
    } else {
        t1->pensionIncomeAmount = std::min(P::kPensionAmountMax, double(f->eligiblePensionPensioner));
        t1->taxDeductedAdjustment = -double(f->transferredTax);
    }
}

void CCalcHelpers::minimumTaxMarkers()
{
    auto *t1 = formOf<TaxData_T1New>(m_p, FORM_T1);
    if (!t1)
        return;
    auto *t691 = formOf<TaxData_T691New>(m_p, FORM_T691);
    const double net = t1->netRental;
    // True for a rental loss, or for a net of 0 with gross rent present. A positive net rental
    // counts only through the next test, which needs the federal worksheet and carrying charges.
    bool r = isPresent(-net) || (!isNonZero(net) && isNonZero(t1->grossRental));
    if (!r && isPresent(net) && m_p.HasForm(FORM_FED_WORKSHEET) && isPresent(t1->carryingCharges))
        r = true;
    // Without a T691 there is no form to mark, so the T1 notes that one is needed. This method
    // sets these markers but never clears them.
    if (r && !t691) {
        if (!isNonZero(t1->t691Needed))
            t1->t691Needed = 1.0;
        return;
    }
    if (!t691)
        return;
    if (r && !isNonZero(t691->rentalAmount))
        t691->rentalMarker = 1.0;
    if (isPresent(t1->capitalGainsDeduction - t1->t2048Deduction) && !isNonZero(t691->matchingAmount))
        t691->secondMarker = 1.0;
}

void CCalcHelpers::syncDependantSelection(int selection, int jurisdiction)
{
    // Does nothing when the person has no manager for the jurisdiction, as the lookup then gives
    // null.
    if (CProvincialTaxManager *mgr = m_p.getProvMgrs().getProvMgr(ENUMTYPE_PROVINCE(jurisdiction), false))
        mgr->SyncDepSelAcrossMultiProvinces(selection, formOf<TaxData_T1New>(m_p, FORM_T1));
}

void CCalcHelpers::syncDependantInfo(int formType)
{
    // Only the Saskatchewan form SK 81 shares dependant details this way; other types return at
    // once.
    if (formType != FORM_SK_81)
        return;
    if (CProvincialTaxManager *mgr = m_p.getProvMgrs().getProvMgr(PROV_SK, false))
        mgr->SyncDepInfo(formType, m_p.getDependants());
}
