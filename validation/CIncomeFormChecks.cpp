/*
 * Cross-checks amounts on the T1 against the income-related forms and slips in the same return and
 * adds a message to m_r for a mismatch. run() takes the T1 from the context and goes through the
 * checks one after the other; a check reports and moves on, so one return can collect many
 * messages. The comparisons commonly run in one of two directions: an amount on a form needs a
 * matching T1 entry, or a supporting amount on the T1 side must be covered by the form. The
 * members m_t1, m_t936 and m_sch6Checked carry state between checks, which makes the order in
 * run() part of the logic.
 */
#include "CIncomeFormChecks.h"

#include <algorithm>

#include "CTaxData_T5013.h"
#include "CValidationContext.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "SinUtil.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1New.h"
#include "ValidateMsg.h"

using namespace vamount;
using C = CValidationContext;

namespace {
// The Schedule 3 amounts a donation of Schedule 9 lines 33700 and 33900 must
// come with: the gains of the property kinds that can be given.
const char *const kSch3GiftLines[8] = {"13200", "13800", "15300", "15500", "15800", "16100", "17400", "17600"};

// f is handed to C::line as it comes, so the caller tests it for null first; n must not be larger
// than the table.
bool anyEntered(const CTaxData_Form *f, const char *const *lines, int n)
{
    for (int i = 0; i < n; ++i)
        if (entered(C::line(f, lines[i])))
            return true;
    return false;
}
} // namespace

// Each line is tested by itself, not the sum, so 5,000 on one line and -5,000 on another still
// count as entries. An empty list gives true.
bool CIncomeFormChecks::allT1LinesEmpty(std::initializer_list<const char *> lines) const
{
    for (const char *l : lines)
        if (entered(m_c.t1Line(l)))
            return false;
    return true;
}

// Goes by the type of the list entry and does not look at pForm, so an entry without form data
// counts too.
bool CIncomeFormChecks::anyFormOf(std::initializer_list<int> types) const
{
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms())
        if (it && std::find(types.begin(), types.end(), it->type) != types.end())
            return true;
    return false;
}

void CIncomeFormChecks::run()
{
    m_t1 = m_c.t1();
    // The checks below use m_t1 without testing it, so none of them may be moved above this
    // return.
    if (!m_t1)
        return;
    schedule3Links();
    cppFormNeeded();
    t1212();
    // Must come before t2091() and supportingForT936(), which read the m_t936 it sets.
    t936();
    t2091();
    supportingForT936();
    t90();
    // Must stay ahead of bankruptcy(), which learns from m_sch6Checked whether the return has a
    // Schedule 6.
    schedule6();
    rrsp();
    cpt20();
    rc383();
    t2017();
    t2043();
    bankruptcy();
    t1032();
    t1206();
    minimumTax();
    remainingIncome();
    placementAgencies();
}

// A T1170 needs just the presence of Schedule 3, whatever is on it. The two gift lines of Schedule
// 9 need an amount on at least one of the listed Schedule 3 lines; the sizes are not compared.
void CIncomeFormChecks::schedule3Links()
{
    const CTaxData_Form *sch3 = m_c.form(FORM_SCH3);
    if (m_c.form(FORM_T1170) && !sch3)
        addValidateMsg(m_r, "Please add form federal Schedule 3 to your tax return when you have form T1170 in tax return already.");
    if (const CTaxData_Form *sch9 = m_c.form(FORM_SCH9)) {
        // False also when Schedule 3 is missing, so either Schedule 9 line is then reported if
        // entered. The 8 is the length of kSch3GiftLines and has to change with it, since a larger
        // count would read past the table.
        const bool related = sch3 && anyEntered(sch3, kSch3GiftLines, 8);
        if (entered(C::line(sch9, "33700")) && !related)
            addValidateMsg(m_r, "You entered an amount in line 33700 of Schedule 9, please enter the related entry in schedule 3.");
        if (entered(C::line(sch9, "33900")) && !related)
            addValidateMsg(m_r, "You entered an amount in line 33900 of Schedule 9, please enter the related fields in schedule 3.");
    }
}

void CIncomeFormChecks::cppFormNeeded()
{
    // IsBankrupt() marks the pre-bankruptcy return, as the messages in bankruptcy() word it; such
    // a return is asked for neither form.
    if (m_t1->IsBankrupt())
        return;
    // The lines are added before the test, so a profit of 3,000 on one and a loss of 3,000 on
    // another give 0 and no form is asked for.
    const double sum = m_c.t1Line("12200") + m_c.t1Line("13500") + m_c.t1Line("13700") + m_c.t1Line("13900")
        + m_c.t1Line("14100") + m_c.t1Line("14300");
    if (!entered(sum) || m_c.t1Int("cppMonths") <= 0)
        return;
    // 1 selects Schedule 8 and 2 selects RC381; other values ask for no form. cpt20() picks its
    // form by the same rule.
    const int ind = m_c.t1Int("cppQppIndicator");
    if (ind == 1 && !m_c.has(FORM_SCH8))
        addValidateMsg(m_r, "Schedule 8 should be included in the tax return if field 122, 135, 137, 139, 141 or 143 of T1 is claimed.");
    if (ind == 2 && !m_c.has(FORM_RC381))
        addValidateMsg(m_r, "Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or 14300 of T1 is claimed.");
}

void CIncomeFormChecks::t1212()
{
    const CTaxData_Form *t1212 = m_c.form(FORM_T1212);
    if (!t1212)
        return;
    const CTaxData_Form *sch3 = m_c.form(FORM_SCH3);
    // Both amounts (the federal one and the one of a Quebec disposal) pair
    // with the proceeds and the gain of Schedule 3's shares line.
    for (const char *role : {"disposedAmount", "disposedAmountQc"}) {
        if (!entered(C::amt(t1212, role)))
            continue;
        // An entry on either line is enough, so a disposal whose gain comes to zero passes by its
        // proceeds. Each of the two amounts is judged by itself, and the same text may be added
        // for both.
        if (!sch3 || (empty(C::line(sch3, "13199")) && empty(C::line(sch3, "13200"))))
            addValidateMsg(m_r, "Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.");
    }
}

void CIncomeFormChecks::t936()
{
    // Stored before the null test, so that the later checks see null when the return has no T936.
    m_t936 = m_c.form(FORM_T936);
    const CTaxData_Form *t = m_t936;
    if (!t) {
        // Without the form, these two supporting amounts ask for it here; 68080 is left to
        // supportingForT936().
        if (entered(m_c.t1Line("68100")) || entered(m_c.t1Line("68110")))
            addValidateMsg(m_r, "Please include form T936 in the tax return since supporting field 68100/68110 is claimed for line 13000 of T1.");
        return;
    }
    const CTaxData_Form *sch3 = m_c.form(FORM_SCH3);
    const double f68080 = C::line(t, "68080"), f68100 = C::line(t, "68100"), f68110 = C::line(t, "68110");
    const double f68140 = C::line(t, "68140"), f68150 = C::line(t, "68150");
    // These rules go from the form to the T1 and Schedule 3: an amount on the T936 is accepted
    // when one of the named lines has an entry, whatever its size.
    if (entered(f68080) && allT1LinesEmpty({"14100", "14300", "23200"}))
        addValidateMsg(m_r, "Field 68080, in form T936 or reported as supporting field, requires an entry at field 14100, 14300 or 23200 of form T1.");
    if (entered(f68100) && allT1LinesEmpty({"11400", "11500", "13000", "14100", "14300", "25100"}))
        addValidateMsg(m_r, "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or 25100 of form T1.");
    if (entered(f68110) && empty(m_c.t1Line("13000")))
        addValidateMsg(m_r, "Field 68110 in form T936 can be claimed only when there is an amount at field 13000 of T1.");
    // The two Schedule 3 lines are added, so equal amounts of opposite sign count as no entry.
    if (entered(f68150) && (!sch3 || empty(C::line(sch3, "17599") + C::line(sch3, "17600"))))
        addValidateMsg(m_r, "Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field 17599/17600 of Schedule 3.");
    // From here the direction turns: the supporting amount on the T1 side must not be more than
    // the form shows. A supporting 1,200 against 1,000 on the T936 is reported, 1,000 against
    // 1,200 is not.
    if (exceeds(m_c.t1Line("68080"), f68080))
        addValidateMsg(m_r, "The supporting field 68080 is claimed for field 23200 of T1, or in form T5013, T1163, and T2042. Please also enter the full amount of field 6808 in form T936.");
    if (exceeds(m_c.t1Line("68100"), f68100))
        addValidateMsg(m_r, "The supporting field 68100 is claimed for line 13000, 25100 of form T1, or for box 26 of T3 tax slip, or box 24, 28 of T4A tax slip, or in form T5013, T1163, and T2042. Please also enter the full amount of field 68100 in form T936.");
    if (exceeds(m_c.t1Line("68110"), f68110))
        addValidateMsg(m_r, "The supporting field 68110 is claimed for line 13000 of form T1, or for box 28 of T4A slip. Please also enter the full amount of field 68110 in form T936.");
    if (positive(f68140) && !sch3)
        addValidateMsg(m_r, "Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.");
    if (positive(f68150) && exceeds(m_c.t1Line("68150"), f68150))
        addValidateMsg(m_r, "The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter the full amount of field 68150 in form T936.");
}

void CIncomeFormChecks::t2091()
{
    // Both T2091 variants go into one number, so one of each makes two forms.
    const int count2091 = m_c.count(FORM_T2091) + m_c.count(FORM_T2091_2);
    const CTaxData_Form *sch3 = m_c.form(FORM_SCH3);
    // With no Schedule 3 there is no answer to compare with, so a T2091 brings a reminder and the
    // remaining rules are skipped.
    if (!sch3) {
        if (count2091 >= 1)
            addValidateMsg(m_r, "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.");
        return;
    }
    const double gains = C::line(sch3, "17599") + C::line(sch3, "17600");
    // Gains of 50,000 need at least that much in field 68140: 40,000 there is reported, and so is
    // a missing T936. This relies on t936() having run.
    if (positive(gains) && (!m_t936 || exceeds(gains, C::line(m_t936, "68140"))))
        addValidateMsg(m_r, "Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form T936.");
    // The cast makes a negative answer a very large number, so it ends in the last branch with the
    // answers above 2. There a T2091 is out of place, while 0 and 1 ask for exactly one form and 2
    // for two or more.
    const unsigned answer = unsigned(C::integer(sch3, "answer17900"));
    if (answer <= 1) {
        if (count2091 != 1)
            addValidateMsg(m_r, "There should be only one form T2091 in tax return according to Field 17900 of Schedule 3.");
    } else if (answer == 2) {
        if (count2091 < 2)
            addValidateMsg(m_r, "There should be two or more form T2091 in tax return according to Field 17900 of Schedule 3.");
    } else if (count2091 >= 1) {
        addValidateMsg(m_r, "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.");
    }
    const auto *s3 = dynamic_cast<const TaxData_Sch3 *>(sch3);
    // A Schedule 3 of another class counts as having no life events. The message needs answer 0,
    // no life event and no T2125 together; one T2125 or one life event is enough to pass.
    const int lifeEvents = s3 ? s3->getF17906LifeEvents() : 0;
    if (C::integer(sch3, "answer17905") == 0 && lifeEvents == 0 && m_c.count(FORM_T2125) == 0)
        addValidateMsg(m_r, "Answer to feild 17905 of Schedule 3 requires a form T2125 to report property-flipping activities.");
}

// Applies the T936 entry rules also to a return that carries just the supporting amount, with no
// T936 or with nothing entered on its line.
void CIncomeFormChecks::supportingForT936()
{
    struct Row { const char *line; std::initializer_list<const char *> t1Lines; const char *msg; };
    // The lists inside the rows refer to arrays that live as long as rows itself. A Row copied out
    // of this method could point to arrays that are gone, so the table has to be used in place.
    const Row rows[] = {
        {"68080", {"14100", "14300", "23200"},
         "Field 68080, in form T936 or reported as supporting field, requires an entry at field 14100, 14300 or 23200 of form T1."},
        {"68100", {"11400", "11500", "13000", "14100", "14300", "25100"},
         "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, 14300 or 25100 of form T1."},
        {"68110", {"13000"},
         "Field 68110 in form T936 can be claimed only when there is an amount at field 13000 of T1."},
    };
    for (const Row &row : rows) {
        const double own = m_t936 ? C::line(m_t936, row.line) : 0;
        // The form's own amount goes first: with 500 on the T936 and 800 as supporting amount the
        // test looks at the 500, with nothing on the form at the 800. Either way it is presence
        // that counts, not size.
        const double amount = entered(own) ? own : m_c.t1Line(row.line);
        if (entered(amount) && allT1LinesEmpty(row.t1Lines))
            addValidateMsg(m_r, row.msg);
    }
}

void CIncomeFormChecks::t90()
{
    // The form's presence settles the matter; its amounts are not looked at here. Without it,
    // either the flag or a positive amount is enough to ask for it.
    if (m_c.has(FORM_T90))
        return;
    if (m_c.t1Int("exemptIncomeFlag") != 0 || positive(m_c.t1Amt("exemptIncome")))
        addValidateMsg2(m_r, "Please add form [%s] into return to %s.", "T90", "report tax-exempted income");
}

void CIncomeFormChecks::schedule6()
{
    const CTaxData_Form *sch6 = m_c.form(FORM_SCH6);
    if (!sch6)
        return;
    // Set as soon as a Schedule 6 exists and ahead of the rules below, so bankruptcy() knows of
    // the form whatever they find.
    m_sch6Checked = true;
    const auto *s6 = dynamic_cast<const TaxData_Sch6 *>(sch6);
    // Stays false when the form is not of the expected class, which switches off the immigrant and
    // emigrant rules.
    const bool firstPart = s6 && s6->isFirstPartInNetfile();
    // At 18 or younger the message comes when both answers are non-zero; a 0 in either one brings
    // none.
    if (m_t1->GetAge() <= 18 && C::integer(sch6, "eligibleSpouse") != 0 && C::integer(sch6, "eligibleDependant") != 0)
        addValidateMsg(m_r, "Schedule 6 can not be claimed because you were under age 19 in the tax year.");
    if (firstPart && m_c.isNewImmigrant())
        addValidateMsg(m_r, "Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax year.");
    if (firstPart && m_t1->IsEmmigrant())
        addValidateMsg(m_r, "Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
    // An answer of 2 or more is treated as not given and is reported when there is tax-exempt
    // income. 0 falls under the opposite rule below, which asks for at least one amount. 1 meets
    // neither rule.
    const int answer = C::integer(sch6, "answer38105");
    const double f38107 = C::line(sch6, "38107"), f38109 = C::line(sch6, "38109");
    const bool exemptFlag = m_c.t1Int("exemptIncomeFlag") != 0;
    if ((entered(m_c.t1Line("10105")) || exemptFlag || entered(f38107) || entered(f38109)) && answer >= 2)
        addValidateMsg(m_r, "Please answer, in field 38105 of Schedule 6, whether you want to include tax-exempt income into calculation.");
    const CTaxData_Form *t90 = m_c.form(FORM_T90);
    // A missing T90 counts as empty, so answer 0 then needs an entry at 10105, 38107 or 38109. The
    // exempt-income flag does not help here, since the rule asks for an amount.
    if (answer == 0 && empty(m_c.t1Line("10105"))
        && (!t90 || (empty(C::line(t90, "10000")) && empty(C::line(t90, "10026")))) && empty(f38107) && empty(f38109))
        addValidateMsg(m_r, "Field 38105 in schedule 6 requires at least an amount in field 10105/10000/10026/38107/38109.");
    const QDate death = m_t1->value(QStringLiteral("deathDate")).toDate();
    // A missing or invalid date is not judged. June 30, 2024 is reported and July 1, 2024 is not;
    // the year is written into the test and not taken from the return.
    if (m_t1->IsDeceased() && death.isValid() && (death.year() < 2024 || (death.year() == 2024 && death.month() <= 6)))
        addValidateMsg(m_r, "Working Income Tax Benefit cannot be claimed because tax payer died before July 1st in the tax year. Remove form Schedule 6.");
}

void CIncomeFormChecks::rrsp()
{
    const CTaxData_Form *sch7 = m_c.form(FORM_SCH7);
    // The repayments come from two places, the T1 amounts and the Schedule 7 lines. The minimum
    // test at the end uses their sum and runs without a Schedule 7 too, so a return with no
    // repayment at all is reported if a minimum was set.
    double hbp = m_c.t1Amt("hbpIncome"), llp = m_c.t1Amt("llpIncome");
    if (sch7) {
        hbp += C::line(sch7, "24600");
        llp += C::line(sch7, "24620");
        const double f24640 = C::line(sch7, "24640");
        const double limit = std::max(0.0, m_c.t1Line("13000")) + m_c.t1Line("11500") + m_c.t1Line("12900");
        if (positive(f24640) && exceeds(f24640, limit))
            addValidateMsg(m_r, "Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 and 13000 of T1.");
        const bool own = positive(C::amt(sch7, "ownPlanPrior")) || positive(C::amt(sch7, "ownPlanCurrent"));
        const bool spousal = positive(C::amt(sch7, "spousalPlanPrior")) || positive(C::amt(sch7, "spousalPlanCurrent"));
        // Whose age counts depends on the plan: the filer's for the own plan, the spouse's for the
        // spousal one. A filer of 75 can thus still contribute for a spouse of 70. At 71 a
        // contribution is accepted, at 72 it is reported.
        if (m_t1->GetAge() >= 72 && own)
            addValidateMsg(m_r, "Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
        if (!m_t1->CanClaimSpouse() && spousal)
            addValidateMsg(m_r, "You entered spouse RRSP amount, however, your marital status is not married or common-law.");
        if (m_t1->GetSpouseAge() >= 72 && spousal)
            addValidateMsg(m_r, "Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
    }
    const double hbpMin = m_c.t1Amt("hbpMinimumLastYear"), llpMin = m_c.t1Amt("llpMinimumLastYear");
    if (positive(hbpMin) && exceeds(hbpMin, hbp))
        addValidateMsg(m_r, "RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment.");
    if (positive(llpMin) && exceeds(llpMin, llp))
        addValidateMsg(m_r, "RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment.");
}

void CIncomeFormChecks::cpt20()
{
    const auto *cpt20 = dynamic_cast<const TaxData_CPT20_New *>(m_c.form(FORM_CPT20));
    // The cast gives null for a missing form as well as for one of another class, so one test
    // covers both.
    if (!cpt20 || !cpt20->hadElectedF399IncomeToPayCPP())
        return;
    const int ind = m_c.t1Int("cppQppIndicator");
    // An indicator other than 1 or 2 gives no form and ends the check, as does an election part of
    // 0.
    const CTaxData_Form *cppForm = ind == 1 ? m_c.form(FORM_SCH8) : ind == 2 ? m_c.form(FORM_RC381) : nullptr;
    if (!cppForm || C::integer(cppForm, "electionPart") == 0)
        return;
    const int choice = C::integer(cppForm, "electionChoice");
    // With choice 1 the CPT20 stays as long as an election amount is entered. 0 and 3 ask for its
    // removal without a look at the amount, and other values leave it alone.
    if (choice == 0 || choice == 3 || (choice == 1 && empty(C::amt(cppForm, "electionAmount"))))
        addValidateMsg1(m_r, "Please remove %s.", "form CPT20");
}

void CIncomeFormChecks::rc383()
{
    const CTaxData_Form *rc383 = m_c.form(FORM_RC383);
    if (!rc383)
        return;
    const double total = C::line(rc383, "58750") + C::line(rc383, "58810");
    if (!positive(total))
        return;
    const CTaxData_Form *t90 = m_c.form(FORM_T90);
    // The two lines are judged together: 600 and 500 make 1,100 and need at least that at field
    // 10000. A missing T90 is reported for any positive total.
    if (!t90 || exceeds(total, C::line(t90, "10000")))
        addValidateMsg(m_r, "The total of Field 58750 and 58810 from RC383 cannot be greater than the field 10000 of form T90.");
}

void CIncomeFormChecks::t2017()
{
    const CTaxData_Form *t = m_c.form(FORM_T2017);
    if (!t)
        return;
    const CTaxData_Form *sch3 = m_c.form(FORM_SCH3);
    // The texts passed along with this pattern complete its sentence at the %s, so they are worded
    // as its ending.
    const char *pattern = "There should be an amount in %s.";
    // 900 at field 66844 against 700 at field 66843 calls for an entry at field 10686; equal
    // amounts call for nothing. A missing Schedule 3 counts as empty.
    if (exceeds(C::line(t, "66844"), C::line(t, "66843")) && (!sch3 || empty(C::line(sch3, "10686"))))
        addValidateMsg1(m_r, pattern, "field 10686 of schedule 3 since field 66844 is greater than field 66843");
    if (exceeds(C::line(t, "66850"), C::line(t, "66883"))) {
        if (!sch3 || empty(C::line(sch3, "10684")))
            addValidateMsg1(m_r, pattern, "field 10684 of schedule 3 since field 66850 is greater than field 66883 in form T2017");
        // Asked just where 66850 is the greater amount, and then independently of what Schedule 3
        // shows.
        if (entered(C::line(t, "66883")) && empty(C::line(t, "66905")))
            addValidateMsg1(m_r, pattern, "field 66905 of form T2017");
    }
}

void CIncomeFormChecks::t2043()
{
    if (!m_c.form(FORM_T2043))
        return;
    // A farming form is enough by its presence, with no look at its amounts. A T5013 has to answer
    // with farm income above 0, and the first that does ends the method without a message.
    if (anyFormOf({FORM_T1163, FORM_T2042, FORM_T1273}))
        return;
    // The conditional covers null list entries, and the cast covers null form data and other
    // classes, so the loop needs no separate tests.
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms())
        if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(it ? it->pForm : nullptr))
            if (t5013->HaveFarmIncome() > 0)
                return;
    addValidateMsg(m_r, "Form T2043 needs farming income in the return, otherwise, remove form T2043.");
}

void CIncomeFormChecks::bankruptcy()
{
    // The month and day limits apply to the pre-bankruptcy and the post-bankruptcy return alike;
    // the repayment and Schedule 6 rules further down apply to the pre-bankruptcy one.
    const bool bankrupt = m_t1->IsBankrupt();
    if (!bankrupt && !m_t1->IsPostBankrupt())
        return;
    if (const CTaxData_Form *sch11 = m_c.form(FORM_SCH11)) {
        const int months = m_t1->GetBankruptMonthsInTaxYear();
        // Part-time and full-time months are each held against the limit, not their sum: with 5
        // months, 4 and 4 pass, while 6 in either field is reported.
        if (C::amt(sch11, "partTimeMonths") > months || C::amt(sch11, "fullTimeMonths") > months)
            addValidateMsg(m_r, "Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months in the tax year.");
    }
    if (const CTaxData_Form *t2222 = m_c.form(FORM_T2222)) {
        const int days = m_t1->GetBankruptDaysInTaxYear();
        for (const char *role : {"daysZoneA", "daysZoneB", "daysAdditionalA", "daysAdditionalB"})
            if (C::integer(t2222, role) > days) {
                addValidateMsg(m_r, "Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax year.");
                // Keeps it to one message, however many of the day counts are too high.
                break;
            }
    }
    if (!bankrupt)
        return;
    if (positive(m_c.t1Amt("hbpIncome")) || positive(m_c.t1Amt("llpIncome")))
        addValidateMsg(m_r, "Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field 12900 on page 2 of T1.");
    // Relies on schedule6() having run earlier; the flag stands for the presence of the form, not
    // for a valid claim.
    if (m_sch6Checked)
        addValidateMsg(m_r, "Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax form Schedule 6.");
    if (const CTaxData_Form *sch7 = m_c.form(FORM_SCH7))
        if (positive(C::line(sch7, "24600")) || positive(C::line(sch7, "24620")))
            addValidateMsg(m_r, "Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP repayment at field 24620 in Schedule 7.");
}

void CIncomeFormChecks::t1032()
{
    const CTaxData_Form *t = m_c.form(FORM_T1032);
    if (!t)
        return;
    if (!m_t1->canClaimT1032())
        addValidateMsg1(m_r, "Please remove %s.", "T1032 of Split Pension Income, or confirm a separation with spouse for less than 90 days in the tax year on page 1 of T1");
    QString sin = m_c.t1Text("spouseSin");
    // Spaces are taken out so that a number typed in groups is judged by its digits. Nine zeros
    // are refused by a test of their own, which does not depend on CheckSIN.
    sin.remove(QLatin1Char(' '));
    if (sin.isEmpty() || sin == QLatin1String("000000000") || !CheckSIN(sin))
        addValidateMsg(m_r, "Please enter spouse social insurance number on page 1 of T1 as required by form T1032.");
    // The rules above hold for every role; the comparisons below are made for role 0 alone.
    if (C::integer(t, "role") != 0)
        return;
    // An amount beside field 68026 switches this limit off, whatever its size.
    if (empty(C::amt(t, "amountBeside68026")) && exceeds(C::line(t, "68026"), m_c.t1Line("13000")))
        addValidateMsg(m_r, "Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
    // 900 at field 68040 less 200 at field 68050 makes 700, so 650 at field 43700 is reported and
    // 700 is not.
    if (exceeds(C::line(t, "68040") - C::line(t, "68050"), m_c.t1Line("43700")))
        addValidateMsg(m_r, "Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032.");
}

void CIncomeFormChecks::t1206()
{
    const CTaxData_Form *t = m_c.form(FORM_T1206);
    if (!t)
        return;
    const double f68330 = C::line(t, "68330"), f68340 = C::line(t, "68340");
    if (entered(f68330) && exceeds(f68330, m_c.t1Line("12000")))
        addValidateMsg(m_r, "Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
    if (entered(f68340) && exceeds(f68340, m_c.t1Line("12010")))
        addValidateMsg(m_r, "Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
    if (exceeds(C::line(t, "68360"), m_c.t1Line("23200")))
        addValidateMsg(m_r, "Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
}

void CIncomeFormChecks::minimumTax()
{
    bool rental = anyFormOf({FORM_T776});
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms())
        if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(it ? it->pForm : nullptr))
            rental = rental || t5013->HaveRentalIncome() > 0;
    const double s67820 = m_c.t1Line("67820"), s67830 = m_c.t1Line("67830");
    const double s67840 = m_c.t1Line("67840"), s67860 = m_c.t1Line("67860");
    const CTaxData_Form *t691 = m_c.form(FORM_T691);
    // Without a T691 the supporting amounts are tested directly against the T1 and the method
    // ends. With one, the form's own lines take that test, and the supporting amounts are held
    // against the form instead.
    if (!t691) {
        if (entered(s67820) && allT1LinesEmpty({"22100", "23200"}))
            addValidateMsg(m_r, "Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.");
        if (entered(s67830) && !rental)
            addValidateMsg(m_r, "Claiming supporting field 67830 requires an amount at line 12600 of T1.");
        if (entered(s67840) && allT1LinesEmpty({"12200", "22100", "23200"}))
            addValidateMsg(m_r, "Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of T1.");
        if (entered(s67860) && allT1LinesEmpty({"22100", "22400", "23200"}))
            addValidateMsg(m_r, "Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of T1.");
        return;
    }
    // Four of these form lines go by four-digit numbers where the T1 supporting fields have five,
    // 6782 against 67820, so the two spellings are not interchangeable.
    const double f6782 = C::line(t691, "6782"), f6783 = C::line(t691, "6783");
    const double f6784 = C::line(t691, "6784"), f6786 = C::line(t691, "6786"), f67922 = C::line(t691, "67922");
    if (entered(f6782) && allT1LinesEmpty({"22100", "23200"}))
        addValidateMsg(m_r, "Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
    if (entered(f6783) && !rental)
        addValidateMsg(m_r, "You cannot enter an amount at line 6783 in T691 while there is no amount claimed at line 12600 in T1.");
    if (entered(f6784) && allT1LinesEmpty({"12200", "22100", "23200"}))
        addValidateMsg(m_r, "You cannot enter an amount at line 6784 in T691 while there is no amount claimed at field 12200, 22100 or 23200 in T1.");
    if (entered(f6786) && allT1LinesEmpty({"22100", "22400", "23200"}))
        addValidateMsg(m_r, "You cannot enter an amount at line 6786 in T691 while there is no amount claimed at line 22100, 22400 or 23200 in T1.");
    if (entered(f67922) && exceeds(f67922, m_c.t1Line("25300")))
        addValidateMsg(m_r, "Field 67922 of form T691 cannot be greater than field 25300 of T1 return.");
    if (exceeds(s67820, f6782))
        addValidateMsg(m_r, "Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full amount of field 6782 is NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(s67830, f6783))
        addValidateMsg(m_r, "Supporting field 67830 for field 12600 of T1 is entered, however the full amount of field 6783 is NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(s67840, f6784))
        addValidateMsg(m_r, "Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however the full amount of field 6784 is NOT entered in Alternative Minimum Tax form T691.");
    if (exceeds(s67860, f6786))
        addValidateMsg(m_r, "Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however the full amount of field 6786 is NOT entered in Alternative Minimum Tax form T691.");
}

void CIncomeFormChecks::remainingIncome()
{
    if (const CTaxData_Form *t1172 = m_c.form(FORM_T1172))
        if (exceeds(C::line(t1172, "68270") + C::line(t1172, "68280"), m_c.t1Line("13000")))
            addValidateMsg(m_r, "Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1.");
    if (const CTaxData_Form *t5004 = m_c.form(FORM_T5004))
        if (exceeds(m_c.t1Line("67650"), C::line(t5004, "6765")))
            addValidateMsg(m_r, "The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, 23200 of form T1, or in form T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full amount of field 6765 in form T5004.");
    if (exceeds(-0.01, m_c.t1Line("12600"))) {
        for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms()) {
            if (!it || it->type != FORM_T776 || !it->pForm)
                continue;
            // CCA can be lowered just where some was claimed, so a loss without CCA is passed
            // over. The first form that meets both conditions ends the loop, which keeps it to one
            // message.
            if (exceeds(-0.01, C::line(it->pForm, "9946")) && positive(C::line(it->pForm, "9936"))) {
                addValidateMsg(m_r, "Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot create/increase a rental loss.");
                break;
            }
        }
    }
    // A T2121 counts in both numbers, a T5013 with fishing income as a source alone. The 5345
    // amounts are added over all T2121 forms, so an entry on one of them satisfies the T4F rule.
    int t2121Count = 0, fishingSources = 0;
    double f5345 = 0;
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms()) {
        if (!it || !it->pForm)
            continue;
        if (it->type == FORM_T2121) {
            ++t2121Count;
            ++fishingSources;
            f5345 += C::line(it->pForm, "5345");
        } else if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(it->pForm)) {
            if (t5013->HaveFishIncome() > 0)
                ++fishingSources;
        }
    }
    // Without a T2121 this rule stays silent, as its message points to a field on that form.
    if (m_c.totals().t4fTax > 0.0 && t2121Count > 0 && empty(f5345))
        addValidateMsg(m_r, "You reported income tax deducted in T4F tax slip, however, you didn't enter box 14 of the T4F slip as supporting field 5345 income with tax withheld at the bottom on page 1 of form T2121.");
    if (m_c.totals().t4Fishing && fishingSources == 0)
        addValidateMsg(m_r, "You added fishing related T4 slip in tax return, you also need to add form T2121 to report the details of fishing activity.");
    if (m_c.form(FORM_T929) && m_c.t1Int("disabilityClaim") == 0)
        addValidateMsg(m_r, "Form T929 can be included in the tax return only when disability amount is claimed on field 316 of Schedule 1.");
    if (anyFormOf({FORM_T777, FORM_T777S, FORM_TL2}) && empty(m_c.t1Line("22900")))
        addValidateMsg(m_r, "Please remove form T777/T777S or TL2 from the tax return, because there is no work expense claimed on line 22900 of T1.");
    // Each T1163 is compared by itself, so a return with several can collect the message more than
    // once.
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms())
        if (it && it->type == FORM_T1163 && it->pForm
            && C::integer(it->pForm, "farmProvince") != int(m_t1->getMainTaxProvince()))
            addValidateMsg(m_r, "The province of main farmstead is not same as residence province on Dec. 31.");
}

void CIncomeFormChecks::placementAgencies()
{
    int agencies = 0;
    // Both T2125 types are looked at, since either can carry the placement agency answer.
    for (const STRUCT_FORMDATA_ITEM_2004 *it : m_c.person().forms())
        if (it && it->pForm && (it->type == FORM_T2125 || it->type == FORM_T2125_COMMISSION)
            && C::integer(it->pForm, "placementAgency") != 0)
            ++agencies;
    // This rule and the next work in opposite directions: a form that reports agency work needs a
    // T4 slip, and a T4 with agency income needs a form that reports it. The first is content with
    // any T4 slip, whether or not it shows agency income.
    if (agencies > 0 && m_c.slipCount(SLIP_T4) == 0)
        addValidateMsg1(m_r, "There is no [%s] tax slip in the return.", "T4");
    if (agencies == 0 && m_c.totals().t4PlacementAgency)
        addValidateMsg(m_r, "You claimed placement agency income in T4 slip; however, you didn't report the income in any self-employment business form.");
    // Independent of the agency count: a single T1204 slip is enough to ask for a T2125.
    if (m_c.count(FORM_T2125) == 0 && m_c.totals().t1204Count >= 1)
        addValidateMsg2(m_r, "Tax form %s is needed because %s.", "T2125", "tax slip T1204 is entered into tax return");
}
