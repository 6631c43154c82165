/*
 * Copies figures between the returns of two spouses, m_cur and m_other, after a calculation step.
 * run picks the exchange for the step, and both persons must have finished that step, because
 * values are copied as they stand. Most exchanges go both ways, reading a person's own fields and
 * writing the spouse fields of the other. A missing T1 or schedule skips the part that needs it.
 * The provincial plug-ins exchange data only in MODE_FROM_FILE.
 */
#include "CCoupledExchange.h"
#include "FormCast.h"
#include "CTaxData_T2205.h"
#include "FormTypes.h"
#include "NumberUtil.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "TaxData_T778New.h"

namespace {
// Null when there is no such form to use; nothing is created for the exchange.
template <class T> T *formOf(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return formCast<T>(p.GetFormData(type, false));
}
TaxData_T1New *t1Of(IndividualTaxData &p) { return formOf<TaxData_T1New>(p, FORM_T1); }

void identityFrom(TaxData_T1New &to, const TaxData_T1New &from)
{
    // These overwrite the spouse details on the receiving T1, including any typed in by hand.
    to.spouseFirstName = CString(from.firstName);
    to.spouseLastName = CString(from.lastName);
    to.spouseSin = CString(from.sin);
    to.spouseDateOfBirth = QDate(from.dateOfBirth);
    to.spouseEntryDate = QDate(from.entryDate);
}

// The election data flow from one T1032 into the other.
void electionFrom(TaxData_T1032_New &to, const TaxData_T1032_New &from)
{
    to.electionText = CString(from.electionText);
    to.electionFlag = int(from.electionFlag);
    to.eligiblePension = from.eligiblePension; // whole fields
    to.pensionAmount2 = from.pensionAmount2;
    to.electionAmount = double(from.electionAmount);
    to.maxSplit = double(from.maxSplit);
    to.splitAmount = double(from.splitAmount);
    to.receiverOwnPension = double(from.receiverOwnPension);
}

void spousalPlan(IndividualTaxData &owner, TaxData_T1New &ownerT1, TaxData_T1New &otherT1)
{
    auto *t2205 = formOf<CTaxData_T2205>(owner, FORM_T2205);
    if (!t2205)
        return;
    t2205->contributorFullName = CString(otherT1.firstName) + " " + CString(otherT1.lastName);
    // The amount moves from the owner of the T2205 to the contributor, so the two T1s together
    // stay unchanged. With 3,000 on one person's form and 1,000 on the other's, the first ends at
    // -2,000 and the second at 2,000.
    otherT1.spousalPlanIncome += t2205->taxableAmount;
    ownerT1.spousalPlanIncome -= t2205->taxableAmount;
    // The contributor's age decides, not that of the form's owner: at 65 the amount counts as
    // pension, at 64 as other income.
    if (otherT1.GetAge() > 64)
        otherT1.rrifAsPension += t2205->contributorRrifAmount;
    else
        otherT1.rrifAsOther += t2205->contributorRrifAmount;
}

void transfersInto(IndividualTaxData &receiver, TaxData_T1New &receiverT1, IndividualTaxData &giver,
                   TaxData_T1New &giverT1)
{
    auto *sch2 = formOf<TaxData_Sch2>(receiver, FORM_SCH2);
    if (!sch2)
        return;
    double age = giverT1.ageAmount, infirm = giverT1.infirmChildrenAmount;
    // Only the age and infirm children amounts are scaled, and only when the receiver alone is
    // prorated. With 183 of 366 days in Canada the share is 0.5, so an age amount of 8,000 passes
    // as 4,000. When the giver is prorated as well, the amounts pass as they stand on the giver's
    // T1.
    if (receiverT1.shouldProrateAsImmigrant() && !giverT1.shouldProrateAsImmigrant()) {
        const double share = div(receiver.getDaysInCanada(), receiver.getDaysInYear(), 0);
        age *= share;
        infirm *= share;
    }
    sch2->ageAmountFromSpouse = age;
    sch2->infirmChildren = infirm;
    sch2->pensionAmount = double(giverT1.pensionIncomeAmount);
    sch2->disabilityAmount = double(giverT1.disabilityAmount);
    sch2->otherAmount1 = double(giverT1.canadaEmploymentAmount);
    sch2->otherAmount2 = double(giverT1.disabilityTransferred);
    // Tuition comes from the giver's Schedule 11, not the T1. Writing zero when there is none
    // clears a transfer left from an earlier calculation.
    auto *sch11 = formOf<TaxData_Sch11>(giver, FORM_SCH11);
    sch2->tuitionTransfer = sch11 ? double(sch11->transferAmount) : 0.0;
}

void workingIncomeInto(TaxData_Sch6 &sch6, IndividualTaxData &other, TaxData_T1New &otherT1)
{
    sch6.spouseWorkingIncome = otherT1.employmentIncome + otherT1.otherEmploymentIncome;
    sch6.spouseScholarships = double(otherT1.scholarshipIncome);
    sch6.spouseSelfEmployment = other.CalculatedSelfEmpIncomeForF5532();
}

void taxDeductedInto(TaxData_T1032_New &f, const TaxData_T1New &otherT1)
{
    const double tax = otherT1.taxDeducted + otherT1.taxDeductedPension + otherT1.taxDeductedOther;
    // The tax is the other person's, so it goes into the field of the role this form does not
    // have. On a form with role 1, deductions of 500 and 200 put 700 into taxDeductedRole0. Any
    // other role value leaves both fields alone.
    if (int(f.role) == 1)
        f.taxDeductedRole0 = tax;
    else if (int(f.role) == 0)
        f.taxDeductedRole1 = tax;
}
} // namespace

void CCoupledExchange::run(IndividualTaxData::EnumCalculateStep step)
{
    switch (step) {
    case IndividualTaxData::CalcStep_Prepare: identity(); break;
    case IndividualTaxData::CalcStep_Income: incomeFromSpouse(); break;
    case IndividualTaxData::CalcStep_TaxableIncome: taxableIncome(); break;
    case IndividualTaxData::CalcStep_SpouseCredits: transfers(); break;
    case IndividualTaxData::CalcStep_FederalTax: provincialCredits(); break;
    case IndividualTaxData::CalcStep_ProvincialTax: unusedLowIncome(); break;
    // The last step has nothing to exchange.
    default: break;
    }
}

void CCoupledExchange::identity()
{
    TaxData_T1New *cur = t1Of(m_cur), *oth = t1Of(m_other);
    if (cur && oth) {
        identityFrom(*cur, *oth);
        identityFrom(*oth, *cur);
    }
    auto *a = formOf<TaxData_T1032_New>(m_cur, FORM_T1032);
    auto *b = formOf<TaxData_T1032_New>(m_other, FORM_T1032);
    if (!a || !b)
        return;
    // The current person's role decides and the other form is given the opposite one, whatever it
    // held. The form with role 0 is the source of the election data in both branches: with role 1
    // here, the data flow from the other form into this one.
    if (int(a->role) == 1) {
        b->role = 0;
        electionFrom(*a, *b);
    } else if (int(a->role) == 0) {
        b->role = 1;
        electionFrom(*b, *a);
    }
    // These two go from the current person to the other whatever the roles. When the election has
    // just come from the other form, its flag returns unchanged.
    b->taxDeducted = double(a->taxDeducted);
    b->electionFlag = int(a->electionFlag);
}

void CCoupledExchange::incomeFromSpouse()
{
    TaxData_T1New *cur = t1Of(m_cur), *oth = t1Of(m_other);
    if (!cur || !oth)
        return;
    auto benefits = [](TaxData_T1New &to, const TaxData_T1New &from, IndividualTaxData &) {
        to.spouseBenefitIncome = double(from.uccbIncome);
        to.spouseRdspIncome = double(from.rdspIncome);
        to.spouseAddedBack = double(from.uccbRepayment);
        to.spouseOtherDeductions = double(from.otherDeductions);
        to.spouseHasSelfEmployment = from.HasSelfEmploymentIncome() ? 1 : 0;
    };
    benefits(*cur, *oth, m_other);
    benefits(*oth, *cur, m_cur);
    // Both amounts are cleared before either call below, because each call changes both T1s.
    // Clearing one between the calls would lose part of the first result.
    cur->spousalPlanIncome = 0.0;
    oth->spousalPlanIncome = 0.0;
    spousalPlan(m_cur, *cur, *oth);
    spousalPlan(m_other, *oth, *cur);
}

void CCoupledExchange::taxableIncome()
{
    TaxData_T1New *cur = t1Of(m_cur), *oth = t1Of(m_other);
    if (cur && oth) {
        auto figures = [](TaxData_T1New &to, const TaxData_T1New &from) {
            to.spouseNetIncome = double(from.netIncome);
            to.spouseAdjustedNetIncome = double(from.adjustedNetIncome);
            to.spouseSplitIncome = double(from.splitIncome);
            to.spouseSplitIncome2 = double(from.splitIncome2);
            to.spouseTaxableIncome = double(from.taxableIncome);
            to.spouseForeclosure = double(from.mortgageForeclosure);
        };
        figures(*oth, *cur); // the other person's T1 first
        figures(*cur, *oth);
    }
    auto *a = formOf<TaxData_T778New>(m_cur, FORM_T778);
    auto *b = formOf<TaxData_T778New>(m_other, FORM_T778);
    if (a && b) {
        // The deduction of the person marked as having the higher income is shown on the other's
        // form. The current person is tested first and wins if both are marked; if neither is,
        // nothing is copied.
        if (int(a->higherIncomeIndicator))
            b->spouseChildCareDeduction = double(a->childCareDeduction);
        else if (int(b->higherIncomeIndicator))
            a->spouseChildCareDeduction = double(b->childCareDeduction);
    }
    if (m_eMode == MODE_FROM_FILE)
        m_other.getProvMgrs().ExchangeCoupledInfoAfterCalcTaxableIncome(&m_cur.getProvMgrs());
}

void CCoupledExchange::transfers()
{
    TaxData_T1New *cur = t1Of(m_cur), *oth = t1Of(m_other);
    if (!cur || !oth)
        return;
    // Both directions are tried. Where the receiver holds no Schedule 2, that direction changes
    // nothing.
    transfersInto(m_other, *oth, m_cur, *cur);
    transfersInto(m_cur, *cur, m_other, *oth);
}

void CCoupledExchange::provincialCredits()
{
    if (m_eMode == MODE_FROM_FILE) {
        m_other.getProvMgrs().ExchangeCoupledInfoForProvTax_MainlyS2(&m_cur.getProvMgrs());
        m_cur.getProvMgrs().ExchangeCoupledInfoForProvTax_MainlyS2(&m_other.getProvMgrs());
    }
    TaxData_T1New *cur = t1Of(m_cur), *oth = t1Of(m_other);
    auto *a = formOf<TaxData_Sch6>(m_cur, FORM_SCH6);
    auto *b = formOf<TaxData_Sch6>(m_other, FORM_SCH6);
    if (a && b) {
        auto from = [](TaxData_Sch6 &to, const TaxData_Sch6 &o) {
            to.spouseAmount1 = double(o.basicAmount);
            to.spouseAmount2 = double(o.disabilitySupplement);
            to.spouseFlag = int(o.eligibleSpouse);
            to.spouseFurther = double(o.netIncomeSelf);
        };
        // The copy reads a schedule's own figures and writes only its spouse fields, so the second
        // call still reads what the first one started from.
        from(*a, *b);
        from(*b, *a);
    } else if (a) {
        // With a single Schedule 6 there is no partner schedule to read the flag from, so it is
        // set outright. The other spouse fields copied above are left as they are.
        a->spouseFlag = 1;
    } else if (b) {
        b->spouseFlag = 1;
    }
    // Working income needs the other person's T1 but not their Schedule 6, so it is filled in even
    // when only one spouse has the schedule.
    if (a && oth)
        workingIncomeInto(*a, m_other, *oth);
    if (b && cur)
        workingIncomeInto(*b, m_cur, *cur);
    auto *ta = formOf<TaxData_T1032_New>(m_cur, FORM_T1032);
    auto *tb = formOf<TaxData_T1032_New>(m_other, FORM_T1032);
    // Each T1032 takes the tax deducted from the other person's T1. The role that selects the
    // field was settled by identity in the first step.
    if (ta && oth)
        taxDeductedInto(*ta, *oth);
    if (tb && cur)
        taxDeductedInto(*tb, *cur);
}

void CCoupledExchange::unusedLowIncome()
{
    // This exchange is wholly between the provincial plug-ins, so in other modes there is nothing
    // to do.
    if (m_eMode != MODE_FROM_FILE)
        return;
    m_other.getProvMgrs().ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&m_cur.getProvMgrs());
    m_cur.getProvMgrs().ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(&m_other.getProvMgrs());
}
