/*
 * Gets one person's return ready for calculation and holds the rules that add or remove forms
 * automatically. preamble must come first, because it decides whether the step runs at all and
 * refreshes the S.I.N.s and day counts. step0 then adds paired forms, fills the T1 and the filing
 * forms, and leaves the slips to prepareSlips, whose totals the caller keeps for the pass. A
 * T1159-only return takes another path: calculateT1159 does the whole calculation.
 */
#include "CCalcPrepare.h"
#include "FormCast.h"
#include <utility>
#include "CCalcSettings.h"
#include "CTaxData_T1DD.h"
#include "DateUtil.h"
#include "FormTypes.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1198.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1New.h"
#include "TaxData_T776New.h"
#include "TaxData_TaxNote.h"

namespace {
// The days in the year and the days in Canada must both be counted for this year, since one is
// later divided by the other.
constexpr int kTaxYear = 2024;

// Looks up without creating, so the result can be null.
template <class T> T *formOf(IndividualTaxData &p, ENUMTYPE_FORM type)
{
    return formCast<T>(p.GetFormData(type, false));
}
} // namespace

QString CCalcPrepare::normalisedSin(const QString &sin)
{
    // Spaces, dashes and letters drop out and nothing is padded: "12-34 5" gives "12345". The test
    // names the characters 0 to 9 because digits of other scripts must not pass.
    QString digits;
    for (QChar c : sin) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
            if (digits.size() == 9)
                break;
        }
    }
    return digits;
}

bool CCalcPrepare::isNormalisedSin(const QString &sin)
{
    // Ten digits are not in normal form, since normalisedSin would cut them to nine. There is no
    // lower limit: this tests the form of the text, not whether the number is complete.
    if (sin.size() > 9)
        return false;
    for (QChar c : sin)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

TaxData_T1New *CCalcPrepare::t1() { return formOf<TaxData_T1New>(m_p, FORM_T1); }

bool CCalcPrepare::preamble(int step)
{
    // Tested before the step range, so a T1159-only return is recalculated on each call, whatever
    // the step number.
    if (m_p.IsT1159Only()) {
        calculateT1159();
        return false;
    }
    if (TaxData_T1New *t = t1()) {
        // Every step runs the preamble: a number already in its normal form
        // (nearly always) is left as it is.
        if (!isNormalisedSin(t->sin.value()))
            t->sin = normalisedSin(CString(t->sin));
        // A spouse number made up only of spaces stays as it is, while other text is reduced to
        // its digits, so "n/a" becomes empty.
        if (!isNormalisedSin(t->spouseSin.value()) && !CString(t->spouseSin).remove(QLatin1Char(' ')).isEmpty())
            t->spouseSin = normalisedSin(CString(t->spouseSin));
        const int daysInYear = GetDaysInYear(kTaxYear);
        const int daysInCanada = t->shouldProrateAsImmigrant()
                                     ? DaysInCanadaInTaxYear(kTaxYear, t->entryDate, t->departureDate)
                                     : daysInYear;
        m_p.setDayCounts(daysInYear, t->GetBankruptDaysInTaxYear(), daysInCanada);
    }
    // The range test comes last: a step that is refused has still had its S.I.N.s and day counts
    // refreshed.
    return step >= 0 && step <= 6;
}

int CCalcPrepare::step0(bool fromWizard, int changedType)
{
    // Related forms are added before the exchange and the plug-in hand-over below, so that those
    // already find them on the return.
    const int added = autoAddSomeForms();
    exchangeDataBeforeCalc(fromWizard, changedType);
    TaxData_T1New *t = t1();
    if (!t)
        return added;

    auto *sch5 = formOf<TaxData_Sch5>(m_p, FORM_SCH5);
    m_p.getProvMgrs().setTaxFormInfo(t, sch5);
    m_p.getProvMgrs().ExchangeDataBeforeCalc(fromWizard, changedType, t);

    auto *schD = formOf<TaxData_T1248SchD>(m_p, FORM_T1248_SCHD);
    t->factualResident = schD && schD->isFactualResident() ? 1 : 0;
    // The exchange between spouses adds to these three amounts rather than setting them. They
    // start each pass at zero, or the amounts of the last pass would be counted again.
    t->spousalPlanIncome = 0.0;
    t->rrifAsPension = 0.0;
    t->rrifAsOther = 0.0;
    t->field49000Indicator = -1;
    t->secondStatus = 2;
    if (int(t->preparerFlag) == 0)
        m_p.CopyTaxPreparerInfo();

    // The EFILE password is left out of both filing forms: filing reads it
    // from the settings.
    const CCalcSettings cfg = CCalcSettings::current();
    if (auto *t183 = formOf<TaxData_T183New>(m_p, FORM_T183)) {
        t183->t1Flag = int(t->amendedFlag) != 0 ? 1 : 0;
        t183->t1Text = CString(t->email);
        t183->preparerName = cfg.BusinessName;
        // A number already entered on the T183 is kept and only a blank one is filled in. The T185
        // below takes the number from the settings each time.
        if (!cfg.BusinessEFileNum.isEmpty() && CString(t183->efileNumber).trimmed().isEmpty())
            t183->efileNumber = cfg.BusinessEFileNum;
        t183->softwareCode = cfg.EfileSoftwareCode;
    }
    if (auto *t185 = formOf<TaxData_T185>(m_p, FORM_T185)) {
        t185->preparerName = cfg.BusinessName;
        t185->efileNumber = cfg.BusinessEFileNum;
        t185->softwareCode = cfg.EfileSoftwareCode;
    }
    if (auto *t1013 = formOf<TaxData_T1013New>(m_p, FORM_T1013)) {
        t1013->softwareId = cfg.EfileSoftwareCode + "H";
        t1013->firstName = CString(t->firstName);
        t1013->lastName = CString(t->lastName);
        t1013->sin = CString(t->sin);
        t1013->t1Text = CString(t->telephone);
        t1013->Calculate();
    }
    if (auto *dd = formOf<CTaxData_T1DD>(m_p, FORM_T1DD)) {
        t->bankBranch = CString(dd->branchNumber);
        t->bankInstitution = CString(dd->institutionNumber);
        t->bankAccount = CString(dd->accountNumber);
    } else {
        // Without a T1DD the T1's banking fields are emptied, so that the account of a form since
        // removed does not stay behind.
        t->bankBranch = "";
        t->bankInstitution = "";
        t->bankAccount = "";
    }
    if (auto *t1198 = formOf<TaxData_T1198>(m_p, FORM_T1198)) {
        CString name;
        t->ConstructFullName(name);
        t1198->name = name;
        t1198->sin = CString(t->sin);
        t1198->Calculate01();
    }
    return added;
}

std::optional<CSlipTotals> CCalcPrepare::prepareSlips()
{
    if (!t1())
        return std::nullopt;
    // The order matters: the totals are built from recalculated slips, and the list of forms to
    // create comes from those totals.
    CSlipTotals::recalculateSlips(m_p);
    std::optional<CSlipTotals> totals = CSlipTotals::of(m_p);
    createSlipForms(totals->forms());
    return totals;
}

void CCalcPrepare::createSlipForms(const std::vector<ENUMTYPE_FORM> &forms)
{
    for (ENUMTYPE_FORM type : forms)
        if (!m_p.HasForm(type))
            m_p.NewFormDataItem(type, m_p.GetNextUniqueID(), true, 0, true);
}

int CCalcPrepare::autoAddRelatedForm(ENUMTYPE_FORM federal)
{
    const ENUMTYPE_FORM related = m_p.getProvMgrs().FindRelatedForm1(federal);
    if (!related)
        return 0;
    const bool hasFed = m_p.HasForm(federal);
    const bool hasRel = m_p.HasForm(related);
    // Equal means both forms are there or neither is, and nothing is to be done. Otherwise the one
    // present brings in the other, in either direction: a related form alone also creates the
    // federal one.
    if (hasFed == hasRel)
        return 0;
    // A creation that yields no form still counts.
    m_p.GetFormData(hasFed ? related : federal, true);
    return 1;
}

int CCalcPrepare::autoAddSomeForms()
{
    int count = autoAddRelatedForm(FORM_SCH2);
    count += autoAddRelatedForm(FORM_SCH11);
    // This pair works one way only: a T778 brings in its related form, but the related form alone
    // does not create a T778.
    if (m_p.HasForm(FORM_T778)) {
        const ENUMTYPE_FORM related = m_p.getProvMgrs().FindRelatedForm1(FORM_T778);
        if (related && !m_p.HasForm(related)) {
            m_p.GetFormData(related, true);
            ++count;
        }
    }
    return count;
}

int CCalcPrepare::autoCreateSch8RC381(int kind)
{
    const ENUMTYPE_FORM type = kind == 1 ? FORM_SCH8 : kind == 2 ? FORM_RC381 : 0;
    if (!type || m_p.HasForm(type))
        return 0;
    m_p.GetFormData(type, true);
    return 1;
}

int CCalcPrepare::autoRemoveSomeForms()
{
    TaxData_T1New *t = t1();
    if (!t)
        return 0;
    const int ind = t->cppQppIndicator;
    // The mirror of autoCreateSch8RC381: indicator 1 goes with Schedule 8, so the RC381 is
    // removed, and indicator 2 the reverse. Other values remove nothing.
    const ENUMTYPE_FORM type = ind == 1 ? FORM_RC381 : ind == 2 ? FORM_SCH8 : 0;
    if (!type)
        return 0;
    std::list<STRUCT_FORMDATA_ITEM_2004 *> items;
    m_p.GetFormDataList(type, items);
    if (items.empty())
        return 0;
    m_p.RemoveFormData(items.front()->pForm, true, true);
    return 1;
}

void CCalcPrepare::exchangeDataBeforeCalc(bool fromWizard, int changedType)
{
    // The Schedule 5 figure goes to the T1 only when Schedule 5 itself was the form changed, and
    // not from the wizard. Other changes leave the T1's copy alone.
    if (changedType != FORM_SCH5 || fromWizard)
        return;
    TaxData_T1New *t = t1();
    auto *sch5 = formOf<TaxData_Sch5>(m_p, FORM_SCH5);
    if (t && sch5)
        t->schedule5Copy = double(sch5->t1Copy);
}

void CCalcPrepare::calculateT1159()
{
    const auto prov = ENUMTYPE_PROVINCE(m_p.getProvince());
    for (auto *it : std::as_const(m_p).forms()) {
        if (!it->pForm)
            continue;
        it->pForm->CalculatePass();
        it->pForm->setMainTaxProvince(prov);
    }
    for (auto *it : m_p.slips()) {
        if (!it->pSlip)
            continue;
        it->pSlip->CalculatePass();
        it->pSlip->CalculateSlip();
    }
    for (auto *it : m_p.notes())
        if (it->pNote)
            it->pNote->CalculateSlip();

    auto *t1159 = formOf<TaxData_T1159>(m_p, FORM_T1159);
    // The person's names: from the T1159 on this return, else from a T1.
    CString owner = " ";
    if (t1159)
        owner = CString(t1159->firstName) + " " + CString(t1159->lastName);
    else if (TaxData_T1New *t = t1())
        owner = CString(t->firstName) + " " + CString(t->lastName);
    // Sums over the T776 forms; a rental loss lowers the net. Gross 12,000 and 8,000 with net
    // 5,000 and -1,000 give 20,000 and 4,000.
    double gross = 0, net = 0;
    for (auto *it : std::as_const(m_p).forms()) {
        auto *t776 = it->type == FORM_T776 ? formCast<TaxData_T776New>(it->pForm) : nullptr;
        if (!t776)
            continue;
        t776->ownerName = owner;
        if (t1159)
            t776->sin = CString(t1159->identificationNumber);
        t776->Calculate01();
        gross += t776->getGrossIncome();
        net += t776->getNetIncome();
    }
    // The T776 forms are calculated even when there is no T1159 to receive their totals.
    if (!t1159)
        return;
    // A non-zero ownEntry keeps the rental figures already on the T1159. The form is calculated
    // after this choice, so it works with whichever figures stand.
    if (int(t1159->ownEntry) == 0) {
        t1159->grossRental = gross;
        t1159->netRental = net;
    }
    t1159->Calculate01(true);
}

void CCalcPrepare::incomeThresholds(std::list<double> &out)
{
    // Federal thresholds are appended first, then the provincial ones. The list is neither cleared
    // nor sorted here, so what the caller put in it stays.
    if (TaxData_T1New *t = t1())
        t->GetIncomeThresholds(out);
    m_p.getProvMgrs().GetIncomeThresholds(out);
}
