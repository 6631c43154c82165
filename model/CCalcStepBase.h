#pragma once
// What the calculation steps of one person share: the person, the T1, the
// lookup of a single form of a type (several of one type count as missing;
// nothing is created) and the amount helpers of the calculation (the presence
// test is NumberUtil's isPresent / isNonZero).
#include "FormCast.h"
#include "FormTypes.h"
#include "TaxData_T1New.h"
#include "IndividualTaxData.h"
#include "NumberUtil.h"
#include <list>
#include <utility>
#include <vector>

class CCalcStepBase
{
public:
    explicit CCalcStepBase(IndividualTaxData &person) : m_p(person) {}

    // The form of the type when the return holds exactly one of a class T.
    template <class T>
    T *form(ENUMTYPE_FORM type) const
    {
        return formCast<T>(m_p.GetFormData(type, false));
    }
    // The T1 (inline: every step asks for it many times).
    TaxData_T1New *t1() const { return form<TaxData_T1New>(FORM_T1); }

    // Every form of a type, in list order (items without an object left out).
    std::vector<CTaxData_Form *> formsOf(ENUMTYPE_FORM type) const;
    // The person's form list when it holds a form of the type, else an empty
    // list: a loop over the items of one type skips the walk when the index
    // knows there is none.
    const std::list<STRUCT_FORMDATA_ITEM_2004 *> &itemsIfHeld(ENUMTYPE_FORM type) const
    {
        static const std::list<STRUCT_FORMDATA_ITEM_2004 *> none;
        return m_p.HasForm(type) ? std::as_const(m_p).forms() : none;
    }
    // Removes every form of a type with its item; true when one was removed.
    bool removeAll(ENUMTYPE_FORM type);
    // Creates the form when the return holds none of the type.
    void ensure(ENUMTYPE_FORM type);

    static double pos(double v) { return v > 0 ? v : 0; }
    // "First Last" as the forms that print the person's name take it.
    CString personName() const;
    CString fullName() const;
    CString sin() const;

protected:
    IndividualTaxData &m_p;
};
