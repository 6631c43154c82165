/*
 * Converts a loaded prior-year return in place into the start of the new year. importFamily()
 * works out whether the return is coupled, runs importPerson() on the taxpayer and, if so, on the
 * spouse; otherwise it can start a spouse return from the details on the taxpayer's T1.
 * importPerson() first copies the summary, then converts or drops the forms, and deals with slips
 * and notes last. The copy has to come first, because the form loop can change the summary itself.
 */
#include "CImportLastYear.h"
#include "CFamilyTaxData.h"
#include "FormPredicates.h"
#include "IndividualTaxData.h"
#include "TaxData_TaxNote.h"
#include "CModelContext.h"
#include <algorithm>
#include <vector>

namespace {
constexpr int kFormT1 = 1;
constexpr int kFormSummary = 93;
constexpr int kFormRC381 = 148;
constexpr int kFormSch8 = 150;
constexpr int kFormT1159 = 161;
constexpr int kFormPriorSummary = 165;
// Roles of the T1 that the import reads and writes.
const QString kRoleMovingCarryForward = QStringLiteral("movingCarryForward");
const QString kRoleMaritalStatus = QStringLiteral("maritalStatus");

STRUCT_FORMDATA_ITEM_2004 *summaryItem(IndividualTaxData &p, int type)
{
    if (p.GetCountOfForm(type) == 0)
        return p.NewFormDataItem(type, p.GetNextUniqueID(), true, 0, true);
    return p.GetFormDataItem(type, false); // null when there are several
}

// A null form gives an empty string, so importFamily() can call this for a taxpayer without a T1.
QString text(CTaxData_Form *f, const char *role)
{
    return f ? f->value(QString::fromLatin1(role)).toString() : QString();
}

QDate date(CTaxData_Form *f, const char *role)
{
    return f ? f->value(QString::fromLatin1(role)).toDate() : QDate();
}
} // namespace

bool CImportLastYear::isRemovedType(int type)
{
    switch (type) {
    case 8: case 34: case 58: case 100: case 114: case 120: case 134: case 141: case 159:
        return true;
    default:
        return false;
    }
}

// With the 0.009 threshold, 19999.99 passes, as 0.01 is left, while 20000 leaves 0 and is refused.
bool CImportLastYear::isMovingAmountCarried(double amount)
{
    return isPresent(amount) && isPresent(20000.0 - amount);
}

void CImportLastYear::importPerson(IndividualTaxData &p, const STRUCT_IMPORT_LASTYEAR_PARAM *param)
{
    if (!param || p.forms().empty() || (!p.HasForm(kFormT1) && !p.HasForm(kFormT1159)))
        return;

    // Last year's summary kept for comparison.
    STRUCT_FORMDATA_ITEM_2004 *summary = summaryItem(p, kFormSummary);
    STRUCT_FORMDATA_ITEM_2004 *prior = summaryItem(p, kFormPriorSummary);
    if (summary && prior)
        *prior->pForm = *summary->pForm;

    // Each form is converted and kept, or goes on the removal list once.
    std::vector<CTaxData_Form *> removal;
    // Forms are collected in the loop and removed after it, since RemoveFormData() would change
    // the list being walked.
    bool needSch8 = false;
    for (STRUCT_FORMDATA_ITEM_2004 *it : p.forms()) {
        CTaxData_Form *form = it->pForm;
        bool remove = false;
        // The prior-year summary was just made from last year's summary and
        // stays as it is.
        if (!param->KeepForms && it->type != kFormPriorSummary
            && !form->ImportLastYear(CModelContext::appPurpose(), p.getProvince()))
            remove = true;
        // Tested apart from KeepForms: these types, and the RC381 below, go even when that option
        // skips ImportLastYear().
        if (isRemovedType(it->type))
            remove = true;
        if (it->type == kFormRC381) {
            remove = true;
            needSch8 = true;
        }
        if (remove) {
            removal.push_back(form);
            continue;
        }
        if (it->type != kFormPriorSummary)
            form->AdjustImportedData(param->iCopyData || (param->bIncludeSFD && IsSFDForm(it->type)));
    }
    for (CTaxData_Form *form : removal)
        p.RemoveFormData(form, true, false);
    // RC381 is replaced by a Schedule 8, unless the return holds one already.
    if (needSch8 && !p.HasForm(kFormSch8))
        p.NewFormDataItem(kFormSch8, 0, true, 0, false);

    if (isMovingAmountCarried(p.m_dT1MAmount)) {
        if (CTaxData_Form *t1 = p.GetFormData(kFormT1, false))
            t1->setValue(kRoleMovingCarryForward, p.m_dT1MAmount);
    }

    // Slips follow KeepForms and have no option of their own, unlike the notes below.
    if (param->KeepForms) {
        for (STRUCT_SLIPDATA_ITEM_2004 *it : p.slips())
            it->pSlip->AdjustImportedData(param->iCopyData);
    } else {
        // Starts again from front() after each removal, so no iterator is held across a change of
        // the list.
        while (!p.slips().empty())
            p.RemoveSlipData(p.slips().front()->pSlip);
    }
    if (!param->KeepNotes) {
        while (!p.notes().empty())
            p.RemoveNoteData(p.notes().front()->pNote);
    }
}

void CImportLastYear::importFamily(CFamilyTaxData &family, const STRUCT_IMPORT_LASTYEAR_PARAM *param)
{
    if (!param)
        return;
    IndividualTaxData *taxpayer = family.getTaxpayer();
    IndividualTaxData *spouse = family.getSpouse();
    const int mainForm = taxpayer->HasForm(kFormT1) ? kFormT1 : kFormT1159;
    // Settled before importPerson() runs, as the import can remove forms and so change the answer.
    const bool coupled = spouse && spouse->HasForm(mainForm);

    importPerson(*taxpayer, param);
    if (coupled) {
        importPerson(*spouse, param);
        return;
    }
    if (!param->bMakeCoupled || !spouse)
        return;

    CTaxData_Form *t1 = taxpayer->GetFormData(kFormT1, false);
    if (t1)
        t1->setValue(kRoleMaritalStatus, 0);
    taxpayer->SetCoupledReturn(true);
    // The roles are swapped: the spouse fields of the taxpayer's T1 describe the new return's own
    // person, and the taxpayer's name, SIN and birth date describe its spouse. Without a T1 all of
    // these are empty.
    spouse->NewData(ENUMTYPE_PROVINCE(taxpayer->getProvince()), text(t1, "spouseFirstName"),
                    text(t1, "spouseLastName"), text(t1, "spouseSin"), date(t1, "spouseDateOfBirth"),
                    ENUMTYPE_MARITAL_STATUS(0), text(t1, "firstName"), text(t1, "lastName"), text(t1, "sin"),
                    date(t1, "dateOfBirth"));
    spouse->SetCoupledReturn(true);
}
