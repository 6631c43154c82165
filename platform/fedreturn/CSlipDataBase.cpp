/*
 * Gives slips their display name, sharing test and joint-copy behaviour through two optional field
 * pointers that a subclass may set; while a pointer is null, the name is empty or the slip counts
 * as unshared.
 */
#include "CSlipDataBase.h"
#include <typeinfo>

CSlipDataBase::CSlipDataBase(qint16 type) : CTaxData_Form(FROM_SLIP, type) {}

void CSlipDataBase::GetDisplayName(CString &out)
{
    out = m_pName ? CString(m_pName->value().trimmed()) : CString();
}

bool CSlipDataBase::HasSharedComponent()
{
    if (!m_pShare)
        return false;
    return isNonZero(m_pShare->value() - 100.0);
}

void CSlipDataBase::SyncSharedCopy(CTaxData_Form *changedTwin)
{
    if (!changedTwin || changedTwin == this || typeid(*changedTwin) != typeid(*this))
        return;
    if (!m_pShare) {
        CopyFrom(changedTwin);
        return;
    }
    // Saved before CopyFrom, so that whatever the copy puts in the share field is undone.
    const CFloatField own = *m_pShare;
    CopyFrom(changedTwin);
    *m_pShare = own;
    CalculateSlip();
}

void CSlipDataBase::FillTestValues()
{
    CTaxData_Form::FillTestValues();
    for (const FieldDecl &d : fieldDecls())
        if (CBaseField *f = fieldOf(d); (d.flags & FD_Percent) && f->kind() == FK_Float)
            *static_cast<CFloatField *>(f) = 50.0;
    CalculateSlip();
}
