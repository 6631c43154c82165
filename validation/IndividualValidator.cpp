/*
 * Runs the checks of one person's return and turns their findings into records. Each slip and form
 * is validated into its own record, then the checks that span the return share one more, and
 * records without findings are discarded. The T1135 can be checked by itself. A separate pass
 * compares the person's return with the partner's and adds plain messages rather than records.
 */
#include "IndividualValidator.h"

#include <memory>

#include "CIncomeFormChecks.h"
#include "CSlipCreditChecks.h"
#include "CValidationContext.h"
#include "FormPredicates.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch6.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1New.h"
#include "ValidateMsg.h"

using namespace vamount;
using C = CValidationContext;

namespace {
using RecordPtr = std::unique_ptr<_STRUCT_FORM_VALIDATE_INFO>;

// Validates one slip or form into a fresh record; the record is handed to
// the list only when the object reports a finding.
void validateObject(CTaxData_Form *obj, int kind, int type, unsigned char purpose, ValidateRecordList &records)
{
    // An empty slip or form entry is passed over.
    if (!obj)
        return;
    RecordPtr rec(new _STRUCT_FORM_VALIDATE_INFO);
    if (obj->Validate(purpose, rec->messages) == 0)
        return;
    rec->kind = kind;
    rec->type = type;
    // Until this point the smart pointer deletes the record on an early return. From here the list
    // holds it, and whoever owns the list must free it.
    records.push_back(rec.release());
}

// The limit is for one child, across both spouses' returns.
constexpr double kAdoptionLimit = 19066;
// The home buyers' amount of both spouses together.
constexpr double kHomeBuyersLimit = 10000;
} // namespace

const char *IndividualValidator::t1135NoTextMessage()
{
    return "Form T1135 has validation errors. Please open form T1135 and check its entries.";
}

int IndividualValidator::Validate(unsigned char purpose, ValidateRecordList &records)
{
    if (m_p.IsT1159Only())
        return 0;
    auto *t1 = dynamic_cast<TaxData_T1New *>(m_p.GetFormData(FORM_T1, false));
    // Without a single T1 the person counts as not bankrupt, and the form loop skips nothing.
    const bool bankrupt = t1 && t1->IsBankrupt();

    for (STRUCT_SLIPDATA_ITEM_2004 *it : m_p.slips())
        if (it)
            validateObject(it->pSlip, _STRUCT_FORM_VALIDATE_INFO::KindSlip, it->type, purpose, records);
    for (STRUCT_FORMDATA_ITEM_2004 *it : m_p.forms()) {
        if (!it)
            continue;
        // These sections are left out of a bankrupt person's electronic return, so findings in
        // them aren't reported. The two T2091 forms are still sent and still checked.
        if (bankrupt && IsSFDForm(it->type) && it->type != FORM_T2091 && it->type != FORM_T2091_2)
            continue;
        validateObject(it->pForm, _STRUCT_FORM_VALIDATE_INFO::KindForm, it->type, purpose, records);
    }

    CValidationContext ctx(m_p, purpose);
    ctx.efilerId = m_efilerId;
    ctx.efilerPassword = m_efilerPassword;
    RecordPtr rec(new _STRUCT_FORM_VALIDATE_INFO);
    rec->kind = _STRUCT_FORM_VALIDATE_INFO::KindReturn;
    rec->type = 0;
    // Both groups of checks write into the same record, so the return gets at most one record of
    // its own, placed after those of the slips and forms.
    CSlipCreditChecks(ctx, rec.get()).run();
    CIncomeFormChecks(ctx, rec.get()).run();
    if (!rec->messages.empty())
        records.push_back(rec.release());
    return int(records.size());
}

int IndividualValidator::ValidateT1135(unsigned char purpose, ValidateRecordList &records)
{
    auto *t1135 = dynamic_cast<TaxData_T1135New *>(m_p.GetFormData(FORM_T1135, false));
    if (!t1135)
        return 0;
    RecordPtr rec(new _STRUCT_FORM_VALIDATE_INFO);
    const int result = t1135->Validate(purpose, rec->messages);
    // Only a record with messages reaches the list. Without this text, a failure that came with no
    // message would be missing from what the user sees.
    if (result != 0 && rec->messages.empty())
        addValidateMsg(rec.get(), t1135NoTextMessage());
    if (!rec->messages.empty()) {
        rec->kind = _STRUCT_FORM_VALIDATE_INFO::KindForm;
        rec->type = FORM_T1135;
        records.push_back(rec.release());
    }
    // This is the form's own result, not the size of the list as in Validate.
    return result;
}

// Compares the two T1s first, then schedules and forms, then the provincial parts. Each finding is
// added to the caller's list, and the count returned includes messages already there.
int IndividualValidator::ValidateWithCoupled(unsigned char, std::list<CString> &messages, IndividualTaxData &partner)
{
    auto *me = dynamic_cast<TaxData_T1New *>(m_p.GetFormData(FORM_T1, false));
    auto *other = dynamic_cast<TaxData_T1New *>(partner.GetFormData(FORM_T1, false));
    if (!me || !other)
        return int(messages.size());
    auto add = [&messages](const QString &text) { messages.push_back(CString(text)); };

    // Either spouse can trigger this, and the message is added once even when both do.
    const bool widowedUnmarked = (me->GetMaritalStatus() == 2 && !me->IsWidowedInTaxYear())
        || (other->GetMaritalStatus() == 2 && !other->IsWidowedInTaxYear());
    if (widowedUnmarked)
        add(QStringLiteral("If you are widowed in the tax year, please check the box under marital status to indicate marital status changed in the tax year, so spouse related amount can be filed."));

    if (me->HasSpouse()) {
        auto adjusted = [](TaxData_T1New *t) {
            // Net income with the UCCB taken out and its repayment put back, so that the benefit
            // doesn't decide who has the lower income.
            return C::line(t, "23600") - C::line(t, "11700") + C::line(t, "21300");
        };
        const double u = C::line(me, "11700");
        const double mine = adjusted(me), theirs = adjusted(other);
        if (positive(u)) {
            // With net income of 30,000, UCCB of 1,200 and no repayment, mine is 28,800. Against a
            // partner at 25,000 the gap is 3,800, more than 1,200, so the spouse should claim it.
            if (mine - theirs > u && exceeds(mine - theirs, u))
                add(QStringLiteral("UCCB must be claimed by your spouse because your spouse has lower net income."));
        } else {
            // Reached when this person reports no UCCB. The amount is then the spouse's, as
            // entered on this person's T1, and the comparison runs the other way.
            const double s = C::amt(me, "spouseUccb");
            if (positive(s) && theirs - mine > s && exceeds(theirs - mine, s))
                add(QStringLiteral("UCCB must be claimed by you because you have lower net income."));
        }
    }
    if (positive(C::line(me, "30300")) && positive(C::line(other, "30300")))
        add(QStringLiteral("Both spouses claimed spouse amount in schedule 5, only one should claim it."));
    if (positive(C::line(me, "30500")) && positive(C::line(other, "30500")))
        add(QStringLiteral("You and your spouse can NOT claim the amount at field 30500 at the same time."));
    for (int k = 0; k < TaxData_T1New::kAdoptionChildren; ++k) {
        // The same position in both returns is taken as the same child. 10,000 in each gives
        // 20,000, above 19,066, and is reported for child k + 1.
        const double sum = me->adoptionPerChild[k].value() + other->adoptionPerChild[k].value();
        if (exceeds(sum, kAdoptionLimit)) {
            // asprintf reads %s as UTF-8 bytes, and the two byte arrays must live until the
            // message is built.
            const QByteArray child = QString::asprintf("field 31300 (adoption) for child %d", k + 1).toUtf8();
            const QByteArray limit = QString::asprintf("$%.2f", kAdoptionLimit).toUtf8();
            add(QString::asprintf("The total of %s in both returns is more than %s.", child.constData(), limit.constData()));
        }
    }
    if (exceeds(C::line(me, "31270") + C::line(other, "31270"), kHomeBuyersLimit))
        add(QStringLiteral("The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000."));

    // Looks at this person's Schedule 2 against the partner's Schedule 11; the opposite pair needs
    // a call with the roles swapped. A partner without Schedule 11 fails at once when field 36000
    // is entered.
    if (const CTaxData_Form *sch2 = m_p.GetFormData(FORM_SCH2, false)) {
        const double f36000 = C::line(sch2, "36000");
        const CTaxData_Form *sch11 = partner.GetFormData(FORM_SCH11, false);
        if (entered(f36000) && (!sch11 || exceeds(f36000, C::line(sch11, "32700"))))
            add(QStringLiteral("To claim an amount in field 36000 of Schedule 2, there has to be an even larger amount in field 32700 of spouse Schedule 11."));
    }
    const CTaxData_Form *s6a = m_p.GetFormData(FORM_SCH6, false);
    const CTaxData_Form *s6b = partner.GetFormData(FORM_SCH6, false);
    // Choice 0 counts as claiming. A couple with Schedule 6 in just one return passes.
    if (s6a && s6b && C::integer(s6a, "basicClaimChoice") == 0 && C::integer(s6b, "basicClaimChoice") == 0)
        add(QStringLiteral("Only one person between Married or Common-law couple can claim basic CWB benefit in schedule 6."));
    const CTaxData_Form *t778a = m_p.GetFormData(FORM_T778, false);
    const CTaxData_Form *t778b = partner.GetFormData(FORM_T778, false);
    // Comparing yes with yes catches both faults at once: both claiming the higher income, or
    // neither. Any nonzero value is a yes.
    if (t778a && t778b
        && (C::integer(t778a, "higherIncomeIndicator") != 0) == (C::integer(t778b, "higherIncomeIndicator") != 0))
        add(QStringLiteral("One tax return should claim it has higher net income in form T778 for child care expenses."));
    // Reported when exactly one of the two returns has the form.
    if (m_p.HasForm(FORM_T1032) != partner.HasForm(FORM_T1032))
        add(QStringLiteral("Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns."));
    // The provincial checks get the same list, so the count is taken after them.
    m_p.getProvMgrs().ValidateWithCoupled(messages, &partner.getProvMgrs());
    return int(messages.size());
}
