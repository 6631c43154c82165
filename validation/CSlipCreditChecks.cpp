/*
 * Runs one person's cross-form checks and appends a sentence to a shared record for each conflict
 * found. run() calls the groups in turn, which sets the order of the messages; no group returns a
 * result or stops the next one. The groups read forms, slips and T1 values through the context,
 * and those that work on the T1 itself return quietly when there is none. Amounts are compared
 * through helpers such as exceeds and empty. The last group hands the record's message list to the
 * provincial managers.
 */
#include "CSlipCreditChecks.h"

#include "CValidationContext.h"
#include "DependantInfoStruct.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_Sch11.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T691New.h"
#include "ValidateMsg.h"

using namespace vamount;
using C = CValidationContext;

namespace {
// The share of the T4 tax outside Quebec that line 43800 may reach.
constexpr double kLine438Share = 0.45;
constexpr double kSch2Line36100Max = 57552;
constexpr double kBeneficiaryMinimum = 1.50;
} // namespace

void CSlipCreditChecks::run()
{
    slips();
    preparerFiling();
    beneficiary();
    cppForm();
    spouseAndDependants();
    cppAndEi();
    ageAndResidence();
    provincial();
}

void CSlipCreditChecks::slips()
{
    // The zero-share message appears once for T3 and once for T5, however many slips have a share
    // of 0. The T5013 message below has no such flag and repeats for each incomplete slip.
    bool t3Reported = false, t5Reported = false;
    for (const STRUCT_SLIPDATA_ITEM_2004 *it : m_c.person().slips()) {
        // A null list item and an item without a slip object are both skipped, so the reads below
        // have a slip to work on.
        const CTaxData_Form *s = it ? it->pSlip : nullptr;
        if (!s)
            continue;
        if (it->type == SLIP_T3 && !t3Reported && empty(C::amt(s, "sharePct"))) {
            addValidateMsg(m_r, "There is a T3 slip which has sharing percentage set to 0. Please correct the sharing percentage or remove the T3 slip.");
            t3Reported = true;
        } else if (it->type == SLIP_T5 && !t5Reported && empty(C::amt(s, "sharePct"))) {
            addValidateMsg(m_r, "There is a T5 slip which has sharing percentage set to 0. Please correct the sharing percentage or remove the T5 slip.");
            t5Reported = true;
        } else if (it->type == SLIP_T5013 && C::text(s, "partnershipId").trimmed().size() <= 8
                   && C::text(s, "taxShelterId").trimmed().size() <= 5) {
            // Both identifiers must be too short before this is raised: a partnership ID of 9
            // characters or a tax shelter ID of 6 is enough alone. Lengths are taken after
            // trimming, so outer blanks do not count.
            addValidateMsg(m_r, "Please complete partnership ID and/or tax shelter ID in T5013 slip.");
        }
    }
}

void CSlipCreditChecks::preparerFiling()
{
    // Bit 0 of the purpose turns these checks on: they run for purpose 3 (binary 11) and not for 2
    // (binary 10).
    if (!(m_c.purpose() & 1))
        return;
    if (!m_c.has(FORM_T183))
        addValidateMsg(m_r, "Add form T183 - Information Return of Electronic Filing, to the tax return.");
    // The ID must have exactly 5 characters after trimming, while the password below need only
    // reach 7. Just the lengths are tested, not the characters.
    if (m_c.efilerId.trimmed().size() != 5)
        addValidateMsg(m_r, "EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
    if (m_c.efilerPassword.trimmed().size() < 7)
        addValidateMsg(m_r, "EFILER password is missing or invalid in preference settings by menu Start | Preference.");
}

void CSlipCreditChecks::beneficiary()
{
    TaxData_T1New *t1 = m_c.t1();
    if (!t1 || m_c.t1Int("taxBeneficiaryElection") == 0)
        return;
    // One message covers two cases: no T3 slip at all, or a T1 whose person is not deceased.
    if (m_c.slipCount(SLIP_T3) == 0 || !t1->IsDeceased())
        addValidateMsg(m_r, "Tax beneficiary for deceased person requires a T3 slip in the return.");
    if (fallsShort(m_c.t1Line("52080"), kBeneficiaryMinimum))
        addValidateMsg(m_r, "Tax beneficiary amount (Field 52080) must be more than $1.");
}

void CSlipCreditChecks::cppForm()
{
    if (!m_c.t1())
        return;
    const bool sch8 = m_c.has(FORM_SCH8);
    const bool rc381 = m_c.has(FORM_RC381);
    // The indicator calls for at most one of the two forms: 2 for RC381, 1 for Schedule 8, 0 for
    // neither. Each case tests both forms, so having the wrong one gives two messages: indicator 1
    // with only RC381 attached asks for Schedule 8 to be added and for RC381 to be removed.
    switch (m_c.t1Int("cppQppIndicator")) {
    case 2:
        if (sch8)
            addValidateMsg(m_r, "Schedule 8 is not needed, please remove it.");
        if (!rc381)
            addValidateMsg(m_r, "Please add form RC381 to tax return to calculate CPP/QPP contribution.");
        break;
    case 1:
        if (!sch8)
            addValidateMsg(m_r, "Please add schedule 8 into tax return to calculate CPP contribution.");
        if (rc381)
            addValidateMsg(m_r, "Please remove form RC381, it's not needed.");
        break;
    case 0:
        if (sch8)
            addValidateMsg(m_r, "Schedule 8 is not needed, please remove it.");
        if (rc381)
            addValidateMsg(m_r, "Please remove form RC381, it's not needed.");
        break;
    // Any other indicator value adds no message, whichever forms are present.
    default:
        break;
    }
}

void CSlipCreditChecks::spouseAndDependants()
{
    TaxData_T1New *t1 = m_c.t1();
    if (!t1)
        return;
    const CTaxData_Form *sch5 = m_c.form(FORM_SCH5);
    if (sch5) {
        // The cast drops the cents, so a claim below one dollar, such as 0.80, counts as no claim.
        if (int(C::line(sch5, "30300")) != 0 && !t1->CanClaimSpouse())
            addValidateMsg(m_r, "Spouse amount can be claimed if the marital status changed during the tax year. Marital status change is claimed on page 1 of form T1.");
        // All four conditions must hold together. A non-zero condition box or a marital change is
        // enough to clear the message.
        if (C::integer(sch5, "eligibleDependantChoice") >= 1 && C::integer(sch5, "conditionBox") == 0
            && t1->HasSpouse() && !t1->HasMaritalChange())
            addValidateMsg(m_r, "Tax payer's was married or living with common-law partner, to claim eligible dependant amount on line 30400 on Schedule 5, either (1)Tax payer's marital status changed during the tax year. Claim marital status change on page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5.");
        // An empty or all-zero S.I.N. counts as not entered. Without that test, an empty dependant
        // S.I.N. would match an empty spouse S.I.N. and raise the message for a person without a
        // spouse.
        const QString sin = C::text(sch5, "dependantSin").trimmed();
        if (!sin.isEmpty() && sin != QLatin1String("000000000")
            && (sin.compare(m_c.t1Text("sin").trimmed(), Qt::CaseInsensitive) == 0
                || sin.compare(m_c.t1Text("spouseSin").trimmed(), Qt::CaseInsensitive) == 0))
            addValidateMsg(m_r, "S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the spouse's S.I.N.");
    }
    // The dependants on record set the upper limit: 2 children on record against a count of 3
    // gives the message, 2 against 2 does not. Without a dependants object nothing is compared.
    if (DependantInfoStruct *deps = m_c.person().getDependants())
        if (deps->GetDepChildrenNumberBetweenAges(0, 17) < m_c.t1Int("infirmChildrenCount"))
            addValidateMsg(m_r, "According to dependant information, you entered more children for field 30500.");

    double pensionBase = m_c.t1Line("11500") + m_c.t1Line("11600") + m_c.t1Line("12900");
    if (const CTaxData_Form *t1032 = m_c.form(FORM_T1032))
        if (C::integer(t1032, "role") == 0)
            pensionBase -= C::line(t1032, "21000");
    pensionBase -= m_c.t1Amt("hbpIncome") + m_c.t1Amt("llpIncome");
    if (exceeds(m_c.t1Line("31400"), pensionBase))
        addValidateMsg(m_r, "Field 31400 of T1 is too much according to other entries in tax return.");

    if (const CTaxData_Form *sch2 = m_c.form(FORM_SCH2)) {
        if (!t1->canClaimSch2())
            addValidateMsg(m_r, "Please remove Schedule 2 because tax payer is not married or living with common-law partner or widowed in tax year. You may need to claim a marital status change on page 1 of T1.");
        if (exceeds(C::line(sch2, "36100"), kSch2Line36100Max))
            addValidateMsg(m_r, "Field 36100 of Schedule 2 exceeds maximum amount allowed.");
    }
}

void CSlipCreditChecks::cppAndEi()
{
    TaxData_T1New *t1 = m_c.t1();
    if (!t1)
        return;
    if (const CTaxData_Form *sch8 = m_c.form(FORM_SCH8))
        if ((positive(C::line(sch8, "50372")) || positive(C::line(sch8, "50374"))) && empty(m_c.t1Amt("retirementBenefit")))
            addValidateMsg(m_r, "Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement benefit reported in T4A(P) slip.");

    const CTaxData_Form *sch13 = m_c.form(FORM_SCH13);
    // The null test comes first so that the two lines are read only from a Schedule 13 that
    // exists. With the schedule present, either line or self-employment income is enough to pass.
    if (positive(m_c.t1Line("31217"))
        && (!sch13 || (empty(C::line(sch13, "54493")) && empty(C::line(sch13, "54494")) && !t1->HasSelfEmploymentIncome())))
        addValidateMsg(m_r, "Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a self-employment income.");
    if (sch13) {
        if (exceeds(C::line(sch13, "54493"), m_c.t1Line("10100")))
            addValidateMsg(m_r, "Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
        const double f54494 = C::line(sch13, "54494");
        const CTaxData_Form *t90 = m_c.form(FORM_T90);
        // A missing T90 fails like an amount that is too high, and testing for it first keeps the
        // line lookup off a null form.
        if (entered(f54494) && (!t90 || exceeds(f54494, C::line(t90, "10000"))))
            addValidateMsg(m_r, "Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
        const CTaxData_Form *t2204 = m_c.form(FORM_T2204);
        // Once field 53550 is entered, any one of three gaps raises the message: no T2204,
        // insurable earnings short of 1.00, or no self-employment income.
        if (entered(C::line(sch13, "53550"))
            && (!t2204 || fallsShort(C::amt(t2204, "insurableEarnings"), 1.00) || !t1->HasSelfEmploymentIncome2(0)))
            addValidateMsg(m_r, "Field 53550 in Schedule 13 requires at least one self-employment form and a T4 tax slip showing EI insurable earning.");
    }
    if (entered(m_c.totals().t4Box55) && (!sch13 || empty(C::line(sch13, "54493"))))
        addValidateMsg(m_r, "PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
    if (m_c.person().getProvince() == PROV_QC
        && exceeds(m_c.t1Line("43800"), m_c.totals().t4TaxNonQuebec * kLine438Share))
        addValidateMsg(m_r, "Line 438 on page 4 of T1 cannot exceed 40 percent of the income tax deducted on Non-Quebec T4 slips.");
}

void CSlipCreditChecks::ageAndResidence()
{
    TaxData_T1New *t1 = m_c.t1();
    if (!t1)
        return;
    const int age = t1->GetAge();
    const bool newImmigrant = m_c.isNewImmigrant();
    if (entered(m_c.t1Line("45350"))) {
        // Both end ages pass: 26 and 65 give no message, 25 and 66 do. The immigrant test is
        // separate, so one claim can draw two messages.
        if (age < 26 || age > 65)
            addValidateMsg(m_r, "Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 and 65.");
        if (newImmigrant)
            addValidateMsg(m_r, "Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer.");
    }
    // The Schedule 15 claim is the FHSA deduction the T1 carries.
    if (entered(m_c.t1Line("20805"))) {
        // HasSpouse keeps this test and the next from firing together. A 17-year-old clears both
        // only with a spouse of 18 or more.
        if (age <= 17 && t1->HasSpouse() && t1->GetSpouseAge() <= 17)
            addValidateMsg(m_r, "Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
        if (age <= 17 && !t1->HasSpouse())
            addValidateMsg(m_r, "Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a spouse.");
        if (newImmigrant)
            addValidateMsg(m_r, "Schedule 15 cannot be claimed by a new immigrant tax payer.");
    }
    const CTaxData_Form *t778 = m_c.form(FORM_T778);
    if (t778 && t1->HasSpouse() && C::integer(t778, "lowerIncomeSpouseException") == 0) {
        const double n = t1->getNetIncForCredit(t1->getMainTaxProvince());
        const double s = t1->getSpouseNetIncForSpouseCredit(true);
        const bool higher = C::integer(t778, "higherIncomeIndicator") != 0;
        // A set indicator says this person has the higher net income, so the conflict is the
        // spouse's being larger; a clear one reverses the test. With n at 40,000 and s at 55,000,
        // a set indicator gives the message and a clear one does not. Equal incomes pass either
        // way.
        if (higher ? exceeds(s, n) : exceeds(n, s))
            addValidateMsg(m_r, "The chekbox selection for who has higher net income in form T778 is wrongfully selected.");
    }
}

void CSlipCreditChecks::provincial()
{
    IndividualTaxData &p = m_c.person();
    // dynamic_cast turns an absent form, or one of another class, into a null pointer, so Validate
    // is called even when some or all of these forms are missing.
    p.getProvMgrs().Validate(m_r->messages, m_c.t1(), dynamic_cast<TaxData_Sch2 *>(m_c.form(FORM_SCH2)),
                             dynamic_cast<TaxData_Sch5 *>(m_c.form(FORM_SCH5)),
                             dynamic_cast<TaxData_Sch9 *>(m_c.form(FORM_SCH9)),
                             dynamic_cast<TaxData_Sch11 *>(m_c.form(FORM_SCH11)),
                             dynamic_cast<TaxData_T691New *>(m_c.form(FORM_T691)),
                             dynamic_cast<TaxData_T1206New *>(m_c.form(FORM_T1206)));
}
