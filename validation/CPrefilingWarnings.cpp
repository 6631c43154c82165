/*
 * Walks the user through the confirmations that precede an electronic filing, picking from the
 * return's data the ones that apply. The family overload asks about sharing and claims between
 * partners, then hands the current person to the person overload, which takes up slips, residency,
 * the T1 questions in t1Steps, forms and the remaining checks. The figures come largely through a
 * CValidationContext built for the person and purpose, the answers from the prompter. A refusal
 * travels up as false from t1Steps and as 0 from the overloads, so the order of the blocks is the
 * order the user sees.
 */
#include "CPrefilingWarnings.h"

#include <cmath>
#include <list>

#include "CFamilyTaxData.h"
#include "CPrefilingPrompter.h"
#include "CValidationContext.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch11.h"
#include "TaxData_T1New.h"
#include "ValidateMsg.h"

using namespace vamount;
using C = CValidationContext;

namespace {
// The purpose is tested bit by bit with &, so these values have to stay distinct powers of two. A
// value without the EFILE bit takes the access code branch in t1Steps.
constexpr unsigned char kPurposeEfile = 1;
constexpr unsigned char kPurposeNetfile = 2;

// What counts here is whether there is a claim: the amount the call fills in is dropped. A null
// person counts as no claim, so the caller can pass a spouse that isn't there.
bool claims30500(IndividualTaxData *p)
{
    double amount = 0;
    return p && p->getFedAmountClaimed(367, amount);
}
} // namespace

QString CPrefilingWarnings::signInServicesUrl()
{
    return QStringLiteral("https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html");
}

QString CPrefilingWarnings::directDepositFormUrl()
{
    return QStringLiteral("https://www.canada.ca/en/revenue-agency/services/forms-publications/forms/1dd.html");
}

// The plain warnings of this class go through here and so share one title. False means the user
// refused, and the callers must then stop instead of going on to the next prompt.
bool CPrefilingWarnings::warn(const QString &text) { return m_ask.warning(title(), text); }

// In each && chain the condition stands before warn(), so a box appears only when it applies, and
// only the refusal of a box that was shown returns 0. The purpose plays no part in the family
// checks; it is passed on to the person overload.
int CPrefilingWarnings::AnyMsgBeforeNetfile(CFamilyTaxData &family, unsigned char purpose, bool flag)
{
    IndividualTaxData *tp = family.getTaxpayer();
    IndividualTaxData *sp = family.getSpouse();
    const bool coupled = family.IsCoupledReturn();
    // The reminder concerns shares claimed in returns outside this file, so a coupled return is
    // not asked. A missing taxpayer skips it too.
    if (!coupled && tp && tp->HasSharedComponent()
        && !warn(QStringLiteral("This single return file has shared tax slips or tax forms. Make sure other returns claim the rest of the shared part.")))
        return 0;

    // One text serves two cases: both partners of a coupled return claiming, and a single return
    // with marital status 0 or 1 that claims while the partner's return isn't checked.
    const QString oneClaim = QStringLiteral("As married or common-law, each child eligible for field 30500 can only be claimed by one person.");
    // Counts ages 0 to 17 for the whole family, but is read only in the last branch below, for a
    // single return with a marital status other than 0 or 1. One such child and no claim at 30500
    // are enough to ask.
    const int infirm = family.dependants().GetDepChildrenNumberBetweenAges_Infirm(0, 17, true);
    if (coupled) {
        // Both partners have to claim before this asks. If only one does, or the spouse is null,
        // nothing is shown.
        if (claims30500(tp) && claims30500(sp) && !warn(oneClaim))
            return 0;
    } else if (tp) {
        const int status = tp->GetMaritalStatus();
        // For these two statuses one claim is enough to ask, unlike the coupled case, where both
        // claims can be compared. The other statuses get the opposite check: a claim that is
        // absent although a child might justify it.
        if (status == 0 || status == 1) {
            if (claims30500(tp) && !warn(oneClaim))
                return 0;
        } else if (infirm >= 1 && !claims30500(tp)
                   && !warn(QStringLiteral("You may be eligible to claim Canada caregiver amount for infirm children under age 18 at field 30500."))) {
            return 0;
        }
    }
    // The person overload asks about Schedule 6 again with a test and a text of its own, so
    // passing this box doesn't rule out the later one.
    if (family.MaySchedule6Needed()
        && !warn(QStringLiteral("You may want to include Schedule 6 to calculate Canada Workers Benefit. Press 'OK' button to skip Schedule 6.")))
        return 0;
    // Only the current person's own prompts follow; the other partner's return is not walked in
    // this call. With no current person, the family prompts alone decide and the result is 1.
    IndividualTaxData *cur = family.getCurIndvTaxData();
    return cur ? AnyMsgBeforeNetfile(*cur, purpose, flag) : 1;
}

int CPrefilingWarnings::AnyMsgBeforeNetfile(IndividualTaxData &person, unsigned char purpose, bool)
{
    // The T1 reached through ctx can be null, which is why the code below tests ctx.t1() before
    // using it. The slip, residency and form prompts work without one.
    CValidationContext ctx(person, purpose);

    // A slip adds its texts to a list and the boxes are shown here, so slips need no access to the
    // prompter. The list is new for each slip, which keeps earlier texts from being asked twice;
    // an empty list asks nothing.
    for (STRUCT_SLIPDATA_ITEM_2004 *it : person.slips()) {
        if (!it || !it->pSlip)
            continue;
        std::list<CString> texts;
        it->pSlip->AnyMsgBeforeNetfile(texts);
        for (const CString &t : texts)
            if (!warn(t))
                return 0;
    }

    CPrefilingPrompter::Dialog residency;
    residency.title = title();
    residency.lines[1].text = QStringLiteral("Please confirm tax residency of the tax payer. You can use this online filing if you were, in the tax year, a resident, immigrant, or some type of emigrant of Canada. If you were a factual resident, please specify it in form T1248 Schedule D and do the online filing.");
    residency.lines[2].text = (purpose & kPurposeNetfile)
        ? QStringLiteral("Non-resident, deemed resident return should be prepared by another software, Corvella Zarudaz Version.")
        : QStringLiteral("For EFile purpose, emigrant of Canda in the tax year would be allowed for online filing.");
    if (!m_ask.messageDialog(residency))
        return 0;

    // A person without a single T1 (a T1159-only return) has none of the
    // T1's questions to confirm.
    if (ctx.t1() && !t1Steps(person, purpose))
        return 0;

    // Same pattern as for the slips, but placed after the T1 steps, so a refusal there keeps the
    // forms from being asked at all.
    for (STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it || !it->pForm)
            continue;
        std::list<CString> texts;
        it->pForm->AnyMsgBeforeNetfile(texts);
        for (const CString &t : texts)
            if (!warn(t))
                return 0;
    }

    // Adding Schedule 6 silences this box, whatever the second test would say.
    if (!ctx.form(FORM_SCH6) && person.MaySchedule6Needed_v2()
        && !warn(QStringLiteral("According to your work income, you may qualify CWB (Canada Workers Benefit) by adding schedule 6 into return; otherwise confirm schedule 6 is not needed.")))
        return 0;
    // These checks need T1 figures, so a return without a T1 skips the whole block, the provincial
    // check included.
    if (TaxData_T1New *t1 = ctx.t1()) {
        if (const CTaxData_Form *sch7 = ctx.form(FORM_SCH7))
            if (empty(C::line(sch7, "24600")) && empty(C::line(sch7, "24620")) && empty(ctx.t1Amt("hbpIncome"))
                && empty(ctx.t1Amt("llpIncome"))
                && !warn(QStringLiteral("Please confirm that there is no requirement for HBP or LLP repayment. If you withdrew RRSP for HBP or LLP in prior year, you need to check and verify.")))
                return 0;
        // One entered figure among the four is enough, but a T691 already in the return stops the
        // box, since all it asks for is that form. For example, 67830 entered alone without a T691
        // brings it up.
        if (!ctx.form(FORM_T691)
            && (entered(ctx.t1Line("67820")) || entered(ctx.t1Line("67830")) || entered(ctx.t1Line("67840"))
                || entered(ctx.t1Line("67860")))
            && !warn(QStringLiteral("Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and 67860 are being claimed in the tax return. Please add form T691 to calculate minimum tax.")))
            return 0;
        // The dynamic_cast gives null when Schedule 11 is missing and the call is made all the
        // same, so the receiver gets a null pointer in that case. False ends the walk just like a
        // refused box.
        if (!person.getProvMgrs().AnyMsgBeforeNetfile(t1, dynamic_cast<TaxData_Sch11 *>(ctx.form(FORM_SCH11))))
            return 0;
    }
    // The cast also covers a missing form, because dynamic_cast of a null pointer gives null.
    // Without a CPT20 the question about elected income isn't reached.
    if (const auto *cpt20 = dynamic_cast<const TaxData_CPT20_New *>(ctx.form(FORM_CPT20)))
        if (!cpt20->hadElectedIncomeToPayCPP()
            && !warn(QStringLiteral("Please remove form CPT20 if you don't elect any income to make CPP contribution at line 16 or 17 of the form.")))
            return 0;

    // Hints are collected first and asked afterwards, in the order they were added. The first two
    // depend on an amount, the last on a count, so one T1204 is enough for it.
    std::list<QString> hints;
    if (entered(ctx.totals().t4Box85))
        hints.push_back(QStringLiteral("Please confirm that medical expense is claimed for box 85 of T4 slip."));
    if (entered(ctx.totals().t4aBox135))
        hints.push_back(QStringLiteral("Please confirm that medical expense is claimed for box 135 of T4A slip."));
    if (ctx.totals().t1204Count > 0)
        hints.push_back(QStringLiteral("Can you confirm that T2125 is completed properly to report government contract income from T1204 tax slip?"));
    for (const QString &h : hints)
        if (!warn(h))
            return 0;
    return 1;
}

// The caller has to make sure there is a T1, because the pointer is used below without a test. The
// method builds its own context for the same person and purpose, and its false becomes the
// caller's 0.
bool CPrefilingWarnings::t1Steps(IndividualTaxData &person, unsigned char purpose)
{
    CValidationContext ctx(person, purpose);
    TaxData_T1New *t1 = ctx.t1();

    // The answer works the other way round here: question() gives true for Yes, and Yes means a
    // paper return is needed, so true ends the walk. No, the default, goes on.
    if (t1->IsEmmigrant()
        && m_ask.question(QStringLiteral("Emigrant Return Note"),
                          QStringLiteral("Does the tax payer's tax situation require submission of any of the following forms: T1243, T1244, and/or T1161? Please select Yes or No. ")
                              + QStringLiteral("\n\n") + QStringLiteral("If 'Yes' is selected, a paper return must be filed.")))
        return false;

    // A stored 1 is the answer that details have changed. The NETFILE text says the changes won't
    // be transmitted, while the other one points to forms T183 and T1DD.
    if (ctx.t1Int("question4Answer") == 1) {
        CPrefilingPrompter::Dialog d;
        d.title = title();
        d.lines[1].text = QStringLiteral("According to the answer to question 4 on page 1 of T1, tax payer's name, address, phone number or direct deposit information have changed.");
        d.lines[2].text = (purpose & kPurposeNetfile)
            ? QStringLiteral("You cannot change your name or direct deposit information using NETFILE. Your name or direct deposit information will not be transmitted with your return. Please visit the CRA Web site or contact CRA by phone at 1-800-959-8281 prior to using NETFILE.")
                  + QStringLiteral("\n\n")
                  + QStringLiteral("You cannot change your address or phone number using NETFILE. Your address will not be transmitted with your return. To change your address and phone number, please visit the CRA Web site or contact CRA by phone at 1-800-714-7257 prior to using NETFILE.")
            : QStringLiteral("Please make sure that tax payer's new address, and/or direct deposit information are updated in form T183 and T1DD.");
        if (!m_ask.messageDialog(d))
            return false;
    }

    // The EFILE bit is tested first, so a purpose that has it is not asked for an access code, and
    // one without it does not see the direct deposit notice.
    if (purpose & kPurposeEfile) {
        if (!ctx.has(FORM_T1DD)) {
            CPrefilingPrompter::Dialog d;
            d.title = title();
            d.size = QSize(700, 400);
            d.lines[0].text = title();
            d.lines[1].text = QStringLiteral("Direct Deposit enrolment is available to be transmitted by EFile. Taxpayers will still be able to register through the following methods;");
            d.lines[2].text = QStringLiteral("My Account online, My CRA mobile application, by phone, select financial institution, or by completing and mailing a direct deposit enrolment form from the following link. If the Direct Deposit form is printed from the link, the form needs to be signed, and a void cheque should be attached.");
            d.lines[3].text = directDepositFormUrl();
            // Marked as a link without a target, so the address is both the text shown and the
            // destination.
            d.lines[3].link = true;
            if (!m_ask.messageDialog(d))
                return false;
        }
    } else if (ctx.t1Text("netfileAccessCode").trimmed().isEmpty()) {
        // The test trims first, so a code made of blanks counts as not entered. Accepting the
        // dialog goes on without a code; the envelope keys then leave out "accesscode".
        CPrefilingPrompter::Dialog d;
        d.title = title();
        d.size = QSize(700, 400);
        d.lines[0].text = QStringLiteral("NetFile Access Code");
        d.lines[1].text = QStringLiteral("Your unique Access code can be found on your Notice of Assessment (NOA) for a previous tax year. This eight-character Access code is made up of numbers and letters.");
        d.lines[2].text = QStringLiteral("Are you sure you want to file your tax return without entering your Access code? If you do not enter your Access code, you will not be able to use information from your 2024 tax return when confirming your identity with the CRA.");
        d.lines[3].text = QStringLiteral("You can enter NetFile Access Code on page 1 of T1, under tax payer's name.");
        if (!m_ask.messageDialog(d))
            return false;
    }

    // For this question a stored 0 is the Yes, as the text below says, while for question 4 above
    // the value that matters is 1. The two answers must not be read alike.
    if (ctx.t1Int("foreignPropertyAnswer") == 0) {
        CPrefilingPrompter::Dialog d;
        d.title = title();
        d.size = QSize(700, 500);
        d.lines[0].text = title();
        d.lines[1].text = QStringLiteral("You answered 'Yes' to the question 'Did you own or hold specified foreign property where the total cost amount of all such property, at any time in the year, was more than CAN$100,000?' Therefore, you are required to file form T1135, Foreign Income Verification Statement, if you have not already done so.");
        d.lines[2].text = QStringLiteral("There are substantial penalties for not completing and filing Form T1135 by the due date. If you have provided incomplete information, omitted information, or have not filed form T1135 in prior years, the Canada Revenue Agency (CRA) encourages you to come forward and correct your tax affairs through the Voluntary Disclosures Program (VDP).");
        d.lines[3].text = QStringLiteral("For more information, see Form T1135.");
        if (!m_ask.messageDialog(d))
            return false;
    }

    // At least two characters must remain after trimming, so an empty field or a lone leftover
    // character doesn't bring up the notice. The address isn't checked any further here.
    if (ctx.t1Text("email").trimmed().size() >= 2) {
        CPrefilingPrompter::Dialog d;
        d.title = title();
        d.size = QSize(600, 400);
        d.lines[0].text = title();
        d.lines[1].text = QStringLiteral("By providing your email address, you will stop receiving paper mail from the CRA and will instead receive an email notification when mail is available in My Account. You will need to register for My Account to access your Notice of Assessment or Reassessment, and any other CRA mail that is available online. To register for My Account, go to: ");
        d.lines[3].text = signInServicesName();
        d.lines[3].target = signInServicesUrl();
        if (!m_ask.messageDialog(d))
            return false;
    }

    // The fixed warning boxes.
    DependantInfoStruct *deps = person.getDependants();
    // Children aged 0 to 6 decide the two UCCB boxes below. Without a dependants object the count
    // is 0 and neither is asked.
    const int young = deps ? deps->GetDepNumberBetweenAges(0, 6) : 0;
    const int age = t1->GetAge();
    const CTaxData_Form *sch5 = ctx.form(FORM_SCH5);
    const bool spouseData = person.isSpouseRelated();
    // Keeps its sign, a loss being negative: with no restricted claim, -3000 lies below the -2500
    // bound and asks, while -2000 does not. The next row needs the size of the loss, hence fabs: a
    // claim of 2000 against -2000 leaves 0 and brings up its box.
    const double farming = ctx.t1Line("14100");
    const bool rflClaimed = ctx.t1Int("restrictedFarmLoss") != 0;
    const CTaxData_Form *t936 = ctx.form(FORM_T936);
    const CTaxData_Form *sch15 = ctx.form(FORM_SCH15);
    struct Box { bool when; const char *text; };
    // The conditions are all worked out while the table is built, before the first box appears, so
    // forms that may be missing are tested for null ahead of reading their lines. A missing
    // Schedule 5 or 15 counts like an empty line, while a missing T936 drops its box. The row that
    // starts with true has no condition.
    const Box boxes[] = {
        {ctx.form(FORM_T1248_SCHD) != nullptr,
         "Please make sure to select the correct Residency Type for the tax payer in form T1248 Schedule D."},
        {t1->IsAgeNotUnder65() && empty(ctx.t1Line("11300")),
         "Please confirm that you did not receive the old age security (OAS) pension."},
        {young >= 1 && empty(ctx.t1Line("11700")) && empty(ctx.t1Amt("uccbAmount2")) && empty(ctx.t1Amt("spouseUccb")),
         "Press 'OK' button to confirm you and your spouse (if applicable), didn't receive Universal Child Care Benefit (UCCB) in the tax year."},
        {young >= 1 && empty(ctx.t1Amt("spouseUccbRepayment")) && empty(ctx.t1Line("21300")),
         "Press 'OK' button to confirm you and your spouse(if applicable), didn't have any repayment for Universal Child Care Benefit (UCCB) in the tax year."},
        {(exceeds(0, ctx.t1Line("12200")) || exceeds(0, ctx.t1Line("12600"))) && empty(ctx.t1Amt("supporting5354")),
         "You reported an amount at field 12200/12600 in T1. If you have any limited partnership loss carry forward amount as supporting field 5354, please enter it in box 31 of T5013 slip; or supporting fields in form T776 or form T5013."},
        {exceeds(-2500, farming) && !rflClaimed,
         "Please confirm you don't want to claim restricted farm loss (section 31) on page 2 of form T1."},
        {rflClaimed && empty(ctx.t1Amt("restrictedFarmLossClaimed") - std::fabs(farming)),
         "You made a claim of restricted farm loss (section 31) on page 2 of form T1. However it doesn't make difference if you don't claim it."},
        {empty(ctx.t1Line("15000")), "Please confirm that you reported no income in tax return."},
        {spouseData && empty(ctx.t1Amt("spouseNetIncome")),
         "Please confirm that there is no income reported from your spouse or common-law partner. Spouse net-income should be entered on page 1 of form T1."},
        {spouseData && entered(ctx.t1Amt("spouseNetIncome")) && empty(ctx.t1Amt("spouseTaxableIncome")),
         "Please confirm spouse's taxable income is zero. Click spouse's income field on page 1 of T1, there are both spouse's net income and taxable income fields."},
        {t1->HasSpouse() && (!sch5 || (empty(C::line(sch5, "30300")) && empty(C::line(sch5, "30400")))),
         "You have a spouse, however not claiming spouse amount at field 30300, maybe you choose to claim the \nequivalent-to-spouse amount at field 30400, or your spouse already claimed this amount for you."},
        {entered(ctx.t1Line("20700")) && empty(ctx.t1Line("20600")),
         "Please confirm you have claimed RPP deduction at field 20700 of T1, however there is no pension adjustment amount at field 206. It comes from box 52 of T4 slip."},
        {entered(ctx.t1Line("21000")) && (ctx.slipCount(SLIP_T4AP) > 0 || ctx.slipCount(SLIP_T4AOAS) > 0),
         "Please confirm Old Age Security Pension from T4A(OAS) slip and CPP/QPP benefits from T4A(P) slip are not included for pension split purpose, e.g. in field 11500, 12900 of T1 and Field 68020 of T1032."},
        {t936 && entered(C::amt(t936, "accumulatedLoss")) && empty(ctx.t1Line("25300")),
         "You might be able to claim capital loss at line 25300 on page 3 of T1, since you have accumulated capital loss in form T936, and you have capital gain in this year."},
        {true,
         "If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is claiming the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither spouse is claiming the basic CWB, they can choose who reports the amounts of Box 10 of RC210 slip."},
        {t1->HasSpouse() && !ctx.form(FORM_SCH2),
         "You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You might want to include it to optimize your tax return result."},
        {ctx.form(FORM_SCH12_MULTIGEN) && age <= 17 && t1->HasSpouse() && t1->GetSpouseAge() <= 64,
         "Please confirm that spouse is eligible for disability amount, so that Schedule 12 multigenerational home renovation tax credit can be claimed."},
        {age >= 18 && age <= 71 && (!sch15 || empty(C::line(sch15, "68930"))),
         "If the taxpayer opened first FHSA in 2024, or became a successor holder in 2024 and did not open another own FHSA in 2023 or 2024, please tick the box at field 68930 of Schedule 15."},
    };
    // Rows are asked in table order, so moving a row moves its box. A row whose condition is false
    // doesn't reach warn(), and a refusal leaves the rest of the table unasked.
    for (const Box &b : boxes)
        if (b.when && !warn(QString::fromUtf8(b.text)))
            return false;
    return true;
}
