/*
 * Gives the calculation steps their shared form handling and the person's identity texts. The
 * lookups ask the HasForm index first and walk the list only when the type is present. The
 * identity texts are empty when there is no T1.
 */
#include "CCalcStepBase.h"
#include <utility>
#include "FormTypes.h"
#include "TaxData_T1New.h"

std::vector<CTaxData_Form *> CCalcStepBase::formsOf(ENUMTYPE_FORM type) const
{
    std::vector<CTaxData_Form *> out;
    if (!m_p.HasForm(type))
        return out; // the index answers; most types are absent
    for (STRUCT_FORMDATA_ITEM_2004 *it : std::as_const(m_p).forms())
        if (it->type == type && it->pForm)
            out.push_back(it->pForm);
    return out;
}

bool CCalcStepBase::removeAll(ENUMTYPE_FORM type)
{
    if (!m_p.HasForm(type))
        return false;
    bool removed = false;
    // Look the list up again after every removal: the removal frees the item.
    for (;;) {
        CTaxData_Form *found = nullptr;
        // Items without an object are passed over, because RemoveFormData is told what to remove
        // by the object. The loop ends once no item of the type has one.
        for (STRUCT_FORMDATA_ITEM_2004 *it : std::as_const(m_p).forms())
            if (it->type == type && it->pForm) {
                found = it->pForm;
                break;
            }
        if (!found)
            return removed;
        m_p.RemoveFormData(found, true, true);
        removed = true;
    }
}

void CCalcStepBase::ensure(ENUMTYPE_FORM type)
{
    if (!m_p.HasForm(type))
        m_p.GetFormData(type, true);
}

CString CCalcStepBase::personName() const
{
    TaxData_T1New *t = t1();
    // The space is added even when a name is blank, so a missing first name leaves a leading
    // space.
    return t ? CString(t->firstName.value() + QLatin1Char(' ') + t->lastName.value()) : CString();
}

CString CCalcStepBase::fullName() const
{
    CString out;
    if (TaxData_T1New *t = t1())
        t->ConstructFullName(out);
    return out;
}

CString CCalcStepBase::sin() const
{
    TaxData_T1New *t = t1();
    return t ? t->sin.value() : CString();
}
