/*
 * Tests a person's return against the rules for electronic filing and switches the T1 in and out
 * of its re-file state. The electronic check appends a text for every failed rule and goes on,
 * drawing on the T1, the list of attached forms and, last, the provincial managers. Their answer
 * is its return value, so a caller has to read the list and that value together. The re-file check
 * returns the size of the list instead, so the list must come in empty if the result is to stand
 * for its own finding.
 */
#include "CEfileEligibility.h"
#include "CMessageHook.h"
#include "CTaxData_T5013.h"
#include "FormPredicates.h"
#include "FormTypes.h"
#include "IndividualTaxData.h"
#include "TaxDataItems.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <cmath>

namespace {
const char kProvinceReason[] =
    "Corvella cannot create NETFILE/EFILE for your province. It will be supported in the future.";
const char kBankruptReason[] = "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.";
const char kMigrantReason[] = "Re-File is not allowed for tax return of an immigrant or emigrant in the tax year.";

// The province the T1's tax is worked out for: its main tax province, or the
// province of residence when none is set.
int mainTaxProvince(const TaxData_T1New &t1)
{
    const int main = t1.getMainTaxProvince();
    return main != PROV_NONE ? main : int(t1.provinceOfResidence);
}

// Goes by the type of the list entry: an entry whose pForm is null still counts, while a null
// entry is passed over.
int countOf(const IndividualTaxData &person, ENUMTYPE_FORM type)
{
    int n = 0;
    for (const STRUCT_FORMDATA_ITEM_2004 *it : person.forms())
        if (it && it->type == type)
            ++n;
    return n;
}

// An amount counts from 0.009 up, in either direction: 0.01 and -0.01 are entered, a rounding
// residue such as 0.004 is not. The limit sits just under a cent so that a cent held inexactly as
// floating point still passes.
bool entered(const CFloatField &f)
{
    return std::fabs(f.value()) >= 0.009;
}
} // namespace

int CEfileEligibility::GetCountOfSFDForms(const IndividualTaxData &person)
{
    int n = 0;
    for (const STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it || !IsSFDForm(it->type))
            continue;
        // The type decides for a T1273 and the class for a T5013; the rest count 1, including a
        // statement whose pForm is null. One T1273, a T5013 answering 3 and two other statements
        // give 2 + 3 + 2 = 7.
        if (it->type == FORM_T1273)
            n += 2;
        else if (const auto *t5013 = dynamic_cast<const CTaxData_T5013 *>(it->pForm))
            n += t5013->GetCountOfSFDForms(1);
        else
            ++n;
    }
    return n;
}

int CEfileEligibility::IsEligibleForElectronicFile(IndividualTaxData &person, unsigned char mode,
                                                   std::list<CString> &reasons, bool testMode)
{
    // Compared as a whole value, not as a bit: a mode of 3 turns on neither set of rules here,
    // whereas IsEligibleForReFile tests bit 0.
    const bool efile = mode == 1;
    const bool netfile = mode == 2;
    const int jurisdiction = person.getProvince();
    if (!IsProvinceSupported(jurisdiction))
        reasons.push_back(kProvinceReason);
    if (jurisdiction >= PROV_NR)
        reasons.push_back(kProvinceReason);

    // A missing T1, or one of another class, leaves t1 null; the rules that need it are then
    // skipped without a reason being added.
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    if (t1) {
        const QString sin = QString(t1->sin.value()).trimmed();
        // EFILE refuses the whole range starting with 0, NETFILE just 08 and 09: a number
        // beginning 05 fails under EFILE alone, one beginning 09 under either mode. The trim above
        // keeps a leading blank from hiding the prefix.
        if (efile && sin.startsWith(QLatin1Char('0')))
            reasons.push_back("Tax return which has SIN number starting with '0' is not eligible for EFILE.");
        if (netfile && (sin.startsWith(QLatin1String("09")) || sin.startsWith(QLatin1String("08"))))
            reasons.push_back("Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile.");
    }

    if (const auto *schD = dynamic_cast<const TaxData_T1248SchD *>(person.GetFormData(FORM_T1248_SCHD, false)))
        if (!schD->isEligibleForNetFile())
            reasons.push_back("NetFile/EFile doesn't allow the residency type specified in form T1248 Schedule D.");

    if (t1) {
        const int selfEmpProv = t1->selfEmploymentProvince;
        // 0 means that no self-employment province is set, and passes.
        if (selfEmpProv != 0 && selfEmpProv != mainTaxProvince(*t1))
            reasons.push_back("The tax return is not eligible to use Netfile/Efile, because the self-employment "
                              "province is not the same as the tax province.");
        if (efile && t1->IsBankrupt() && t1->revokedFiscalPeriod != 0)
            reasons.push_back("This tax return is not eligible for EFILE because you chose to revoke the previously "
                              "filed election to keep a fiscal period that does not end on a Dec. 31 fiscal period.");
        if (efile && t1->IsPostBankrupt())
            reasons.push_back(kBankruptReason);
        if (netfile && t1->IsDeceased())
            reasons.push_back("This tax return is not eligible to for NETFILE/EFILE, because the tax payer is "
                              "deceased.");
        if (netfile && (t1->IsBankrupt() || t1->IsPostBankrupt()))
            reasons.push_back(kBankruptReason);
        // Each comparison gives 0 or 1, so the sum is the number of these amounts entered; one
        // alone is accepted, two or three are refused.
        if (netfile && int(entered(t1->rc267Amount)) + int(entered(t1->rc268Amount)) + int(entered(t1->rc269Amount)) >= 2)
            reasons.push_back("This return is not eligible for Netfile, because there are combination of "
                              "RC267/RC268/RC269 in tax return.");
    }

    if (person.HasForm(FORM_T1DD)) {
        if (testMode)
            CMessageHook::information(nullptr, QStringLiteral("Corvella 2020"),
                                      QStringLiteral("Netfile will skip T1DD form."));
        else
            reasons.push_back("Form T1DD can only be submitted by paper return; or you can change direct deposit "
                              "information with CRA first by contacting CRA office, then remove form T1DD before "
                              "creating the NETFILE.");
    }
    if (countOf(person, FORM_T2209) >= 4)
        reasons.push_back("This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 "
                          "forms.");
    // Twelve sections still pass, thirteen fail. Sections are counted, not forms, so one T5013 can
    // use up several.
    if (GetCountOfSFDForms(person) >= 13)
        reasons.push_back("The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                          "self-business and/or work expenses forms.");

    // Reasons are added per form, so two T1163 with a differing farm province give the same text
    // twice.
    for (const STRUCT_FORMDATA_ITEM_2004 *it : person.forms()) {
        if (!it)
            continue;
        if (it->type == FORM_T1163) {
            const auto *t1163 = dynamic_cast<const TaxData_T1163New *>(it->pForm);
            if (t1163 && t1 && int(t1163->farmProvince) != mainTaxProvince(*t1))
                reasons.push_back("This tax return is not eligible for NETFILE, since the province of main "
                                  "farmstead in form T1163 is not same as the province of residence on Dec. 31.");
        } else if (it->type == FORM_T1273) {
            reasons.push_back("Corvella doesn't support NETFILE or EFILE for tax return with CAIS form T1273.");
        }
    }
    // This answer does not reflect the reasons gathered above: a 0 can go with a list that is not
    // empty.
    return person.getProvMgrs().IsEligibleForElectronicFile();
}

int CEfileEligibility::IsEligibleForReFile(IndividualTaxData &person, unsigned char mode,
                                           std::list<CString> &reasons)
{
    const auto *t1 = dynamic_cast<const TaxData_T1New *>(person.getT1());
    if (t1) {
        // The chain stops at its first match, bankruptcy first. An entry date blocks when the
        // EFILE bit is clear, a departure date in every mode: with mode 1, an immigrant without a
        // departure date gets no reason.
        if (t1->IsBankrupt() || t1->IsPostBankrupt())
            reasons.push_back("Re-File cannot change a return with regard to bankruptcy.");
        else if ((mode & 1) == 0 && t1->entryDate.isValid())
            reasons.push_back(kMigrantReason);
        else if (t1->departureDate.isValid())
            reasons.push_back(kMigrantReason);
    }
    return int(reasons.size());
}

int CEfileEligibility::prepareForReFile(IndividualTaxData &person)
{
    auto *copy = dynamic_cast<TaxData_T1KSNew *>(person.GetFormData(FORM_T1_SUMMARY_AMENDED, true));
    auto *summary = dynamic_cast<TaxData_T1KSNew *>(person.GetFormData(FORM_T1_SUMMARY, false));
    auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1());
    // Checked together before the first write to the T1, so that it is not flagged as amended
    // without a copied summary beside it.
    if (!copy || !summary || !t1)
        return -1;
    copy->CopyFrom(summary);
    t1->amendedFlag = 1;
    person.updateFilingStatus(FORM_T1, 2, CString());
    return 0;
}

int CEfileEligibility::UnsetReFile(IndividualTaxData &person)
{
    // Just the flag goes back; the copied summary and the filing status recorded by
    // prepareForReFile stay. A missing T1 is no error.
    if (auto *t1 = dynamic_cast<TaxData_T1New *>(person.getT1()))
        t1->amendedFlag = 0;
    return 0;
}

bool CEfileEligibility::foundFieldNumberInReFileCompareMap(const ReFileCompareMap &map, const int *numbers, int n)
{
    if (!numbers)
        return false;
    for (int i = 0; i < n; ++i)
        if (map.count(numbers[i]))
            return true;
    return false;
}
